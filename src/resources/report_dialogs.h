#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 168, one trade as the profit-and-loss list shows it. Only shows.
namespace trade_detail_dialog {
inline constexpr int kDate = 1056;
inline constexpr int kActivity = 1105;
inline constexpr int kCode = 1086;
inline constexpr int kName = 1087;
inline constexpr int kQuantity = 1013;
inline constexpr int kPrice = 1067;
inline constexpr int kFees = 1014;
inline constexpr int kAmount = 1009;
inline constexpr int kProfit = 1092;
inline constexpr int kIds[] = {kDate,  kActivity, kCode,   kName,  kQuantity,
                               kPrice, kFees,     kAmount, kProfit};
const DialogTemplate& dialog_template();
}  // namespace trade_detail_dialog

// Dialog 169, the code whose trades the profit-and-loss list shows over all dates.
namespace stock_query_dialog {
inline constexpr int kCode = 1086;
inline constexpr int kIds[] = {kCode, kIdOk, kIdCancel};
// The code field takes one character more than is read from it.
inline constexpr int kCodeLength = 8;
const DialogTemplate& dialog_template();
}  // namespace stock_query_dialog

}  // namespace pw
