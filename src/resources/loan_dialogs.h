#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 107, the loan calculator.
namespace loan_calculator_dialog {
inline constexpr int kPrincipal = 1003;
inline constexpr int kAnnualRate = 1004;
inline constexpr int kTerm = 1005;
inline constexpr int kPayment = 1007;
inline constexpr int kFrequency = 1010;
inline constexpr int kSolvePrincipal = 1011;
inline constexpr int kSolvePayment = 1012;
inline constexpr int kSolveRate = 1013;
inline constexpr int kCompute = 1009;
inline constexpr int kSchedule = 9;
inline constexpr int kClose = 8;
inline constexpr int kAmountLength = 8;  // the amounts and the rate
inline constexpr int kTermLength = 4;
inline constexpr int kIds[] = {kPrincipal, kAnnualRate,     kTerm,         kPayment,
                               kFrequency, kSolvePrincipal, kSolvePayment, kSolveRate,
                               kCompute,   kSchedule,       kClose};
const DialogTemplate& dialog_template();
}  // namespace loan_calculator_dialog

// Dialog 109, the repayment schedule of the loan in the calculator.
namespace repayment_schedule_dialog {
// The place of the list of periods: the templates have no list kind, so the code puts the list
// into this frame.
inline constexpr int kRows = 1018;
inline constexpr int kPrincipalTotal = 1003;
inline constexpr int kInterestTotal = 1004;
inline constexpr int kPaymentTotal = 1009;
inline constexpr int kIds[] = {kRows, kPrincipalTotal, kInterestTotal, kPaymentTotal};
const DialogTemplate& dialog_template();
}  // namespace repayment_schedule_dialog

}  // namespace pw
