#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 108, the currency calculator. "计算" carries the id of IDCANCEL and "关闭" that of IDOK,
// so the navigation bar's "ok" closes it too.
namespace currency_calculator_dialog {
inline constexpr int kCompute = kIdCancel;
inline constexpr int kClose = kIdOk;
inline constexpr int kRenminbi = 1017;
inline constexpr int kCurrency = 1018;
inline constexpr int kCurrencyAmount = 1019;
inline constexpr int kToCurrency = 1020;
inline constexpr int kToRenminbi = 1021;
inline constexpr int kAmountLength = 10;
inline constexpr int kIds[] = {kCompute,        kClose,      kRenminbi,  kCurrency,
                               kCurrencyAmount, kToCurrency, kToRenminbi};
const DialogTemplate& dialog_template();
}  // namespace currency_calculator_dialog

// Dialog 434, the income tax calculator.
namespace income_tax_dialog {
inline constexpr int kIncome = 1015;
inline constexpr int kThreshold = 1016;
inline constexpr int kKind = 1017;
inline constexpr int kTax = 1019;
inline constexpr int kCompute = 1009;
inline constexpr int kClose = 8;
inline constexpr int kFieldLength = 10;
inline constexpr int kIds[] = {kIncome, kThreshold, kKind, kTax, kCompute, kClose};
const DialogTemplate& dialog_template();
}  // namespace income_tax_dialog

}  // namespace pw
