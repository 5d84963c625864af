#pragma once

#include <string_view>

#include "platform/dialog_template.h"

namespace pw {

// Dialog 436, the fee schedules edited one market type per tab.
namespace fee_settings_dialog {
inline constexpr int kMarketTabs = 1064;
inline constexpr int kCommissionRate = 1078;
inline constexpr int kStampTaxRate = 1079;
inline constexpr int kMinCommission = 1080;
inline constexpr int kTransferFee = 1081;
inline constexpr int kSurcharge = 1082;
// Our additions: the two rules of today's fees, and a button that fills the tab with them.
inline constexpr int kStampTaxOnSales = 1083;
inline constexpr int kTransferFeeOnValue = 1084;
inline constexpr int kCurrentRates = 1085;
inline constexpr int kTransferFeeLabel = 1086;
// The rate fields in the order of a schedule's values.
inline constexpr int kFeeFields[] = {kCommissionRate, kStampTaxRate, kMinCommission, kTransferFee,
                                     kSurcharge};
// Fixed texts of the dialog: tab n edits the n-th schedule, whatever its name.
inline constexpr std::u16string_view kMarketTabCaptions[] = {
    u"深市股票", u"深市基金", u"深投资基金", u"深债券", u"深B股",
    u"沪市股票", u"沪市基金", u"沪投资基金", u"沪债券", u"沪B股"};
inline constexpr int kIds[] = {
    kMarketTabs, kCommissionRate,  kStampTaxRate,       kMinCommission, kTransferFee,
    kSurcharge,  kStampTaxOnSales, kTransferFeeOnValue, kCurrentRates,  kTransferFeeLabel,
    kIdOk,       kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace fee_settings_dialog

}  // namespace pw
