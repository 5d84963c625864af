/*
 * Gives the control ids by which the code that opens either sheet of figures reaches its value
 * labels. An id is unique only within its dialog, and the same name can differ between the two:
 * kName is 1087 for a holding and 1004 for an account. Qualify the names with the dialog's
 * namespace.
 */
#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 132, the figures of one holding.
namespace holding_details_dialog {
inline constexpr int kCode = 1086;
inline constexpr int kName = 1087;
inline constexpr int kQuantity = 1013;
inline constexpr int kCost = 1088;
inline constexpr int kMarketValue = 1089;
inline constexpr int kFloatingProfit = 1090;
inline constexpr int kProfitAfterFees = 1091;
inline constexpr int kAveragePrice = 1092;
// Out of sequence with its neighbours 1092 and 1093, so the value labels cannot be walked by
// counting ids up; go through kIds.
inline constexpr int kClosePrice = 1067;
inline constexpr int kBreakEvenPrice = 1093;
// The % sign is part of the caption, so this label needs only the number.
inline constexpr int kYield = 1094;
// In the order of the rows on the sheet.
inline constexpr int kIds[] = {kCode,
                               kName,
                               kQuantity,
                               kCost,
                               kMarketValue,
                               kFloatingProfit,
                               kProfitAfterFees,
                               kAveragePrice,
                               kClosePrice,
                               kBreakEvenPrice,
                               kYield};
const DialogTemplate& dialog_template();
}  // namespace holding_details_dialog

// Dialog 142, the figures of one securities account.
namespace account_details_dialog {
inline constexpr int kOpeningDate = 1056;
inline constexpr int kName = 1004;
inline constexpr int kKind = 1009;
inline constexpr int kOpeningFunds = 1005;
inline constexpr int kFundsTransferred = 1008;
inline constexpr int kTotalAssets = 1006;
inline constexpr int kHoldingsValue = 1007;
inline constexpr int kBalance = 1011;
inline constexpr int kAccumulatedProfit = 1103;
// Captions have no id of their own and so are not listed.
inline constexpr int kIds[] = {kOpeningDate,      kName,        kKind,          kOpeningFunds,
                               kFundsTransferred, kTotalAssets, kHoldingsValue, kBalance,
                               kAccumulatedProfit};
const DialogTemplate& dialog_template();
}  // namespace account_details_dialog

}  // namespace pw
