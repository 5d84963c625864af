#pragma once

#include <string>

#include "calculators/income_tax.h"
#include "common/refusal.h"

namespace pw {

// The fields of the income tax calculator that a refusal names; the calculator leaves the focus
// where it is.
enum class IncomeTaxField { income, threshold };

// What the income tax calculator holds when "计算" is pressed.
struct IncomeTaxForm {
    IncomeKind kind = IncomeKind::wages;
    std::u16string income;
    std::u16string threshold;
};

// The text of the tax for the "所得税" field, or the first blank field's refusal: the income, then
// the threshold, even for kinds that do not use it. A field that is not blank but does not start
// with a number stands for 0.
CheckResult<std::u16string, IncomeTaxField> compute_income_tax(const IncomeTaxForm& form);

}  // namespace pw
