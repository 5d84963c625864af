#pragma once

#include <string>

#include "calculators/loan_inputs.h"

namespace pw {

// The quantity "计算" finds from the other three: the radio buttons of the loan calculator.
enum class LoanSolveMode { principal, payment, rate };

// What "计算" writes into the field of the solved quantity, as "%-0.2lf": the amount borrowed,
// the payment per period, or the annual rate in percent. A figure the inputs do not give (see
// loan_formulas.h), or one too large for its cents to be held exactly, shows 0.00.
std::u16string solved_text(LoanSolveMode mode, const LoanInputs& inputs);

}  // namespace pw
