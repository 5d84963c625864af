#pragma once

#include "calculators/deposit_terms.h"
#include "common/date.h"

namespace pw {

// The deposit date plus the term: the months carried into years, the deposit's day kept (the last
// day of a shorter month).
Date deposit_maturity(const Date& deposit_date, int months);

// The amount paid out at maturity of `amount` deposited once, or in each of `months` months, at the
// annual `rate` (a fraction). With `tax`, 20 % of the interest earned from 1999-11-01 on is kept
// back. A total beyond the range of numbers is 0: never inf or nan.
double deposit_maturity_total(DepositMode mode, int months, double rate, double amount,
                              const Date& deposit_date, bool tax);

}  // namespace pw
