#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 106, the fixed-deposit calculator.
namespace deposit_dialog {
inline constexpr int kDepositDate = 1050;
inline constexpr int kTerm = 1017;
inline constexpr int kRate = 1011;
inline constexpr int kAmountLabel = 1015;
inline constexpr int kAmount = 1016;
inline constexpr int kTotal = 1009;
inline constexpr int kMode = 1018;
inline constexpr int kTax = 1014;
// "计算" has the id of IDCANCEL and "关闭" that of IDOK, so the navigation bar's "ok" closes.
inline constexpr int kCompute = kIdCancel;
inline constexpr int kClose = kIdOk;
inline constexpr int kRateLength = 6;
inline constexpr int kAmountLength = 10;
inline constexpr int kTotalLength = 10;
inline constexpr int kIds[] = {kDepositDate, kTerm, kRate, kAmountLabel, kAmount,
                               kTotal,       kMode, kTax,  kCompute,     kClose};
const DialogTemplate& dialog_template();
}  // namespace deposit_dialog

}  // namespace pw
