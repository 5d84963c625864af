#pragma once

#include <string>

#include "calculators/deposit_terms.h"
#include "common/date.h"
#include "common/refusal.h"

namespace pw {

// The fields of the deposit calculator that a refusal sends the focus back to.
enum class DepositField { rate, amount };

// What the calculator holds when "计算" is pressed.
struct DepositForm {
    Date deposit_date;
    DepositMode mode = DepositMode::lump_sum;
    int months = 0;         // of the chosen term
    std::u16string rate;    // in percent, as typed
    std::u16string amount;  // as typed
    bool tax = true;
};

// What deposit_maturity_total takes.
struct DepositInputs {
    DepositMode mode = DepositMode::lump_sum;
    int months = 0;
    double rate = 0;  // a fraction
    double amount = 0;
    Date deposit_date;
    bool tax = true;
};

// The inputs, or the first blank field: the rate, then the amount. A field that is not blank
// but does not start with a number counts as 0.
CheckResult<DepositInputs, DepositField> read_deposit_form(const DepositForm& form);

// The total at maturity as "到期总额" shows it.
std::u16string deposit_total_text(const DepositInputs& inputs);

}  // namespace pw
