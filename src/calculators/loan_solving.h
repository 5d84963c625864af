#pragma once

#include <optional>
#include <string>

#include "calculators/loan_inputs.h"
#include "common/user_message.h"

namespace pw {

// The quantity "计算" finds from the other three: the radio buttons of the loan calculator.
enum class LoanSolveMode { principal, payment, rate };

// What "计算" writes into the field of the solved quantity, as "%-0.2lf": the amount borrowed,
// the payment per period, or the annual rate in percent. A figure the inputs do not give (see
// loan_formulas.h) shows 0.00; one too large for its cents to be held exactly, or past what a
// double holds, is none: the calculator says so instead of showing a wrong figure.
std::optional<std::u16string> solved_text(LoanSolveMode mode, const LoanInputs& inputs);

// Said instead of a figure too large to be computed exactly.
UserMessage figure_too_large_message();

}  // namespace pw
