/*
 * Turns the typed loan form into the numbers of a loan. Reading checks the length of the term
 * first and stops with a refusal if it is too long; otherwise the frequency item gives the months
 * per period, and those cut the term into periods. The annual rate stays in percent here, and the
 * two rate conversions, which undo each other, are left to the caller.
 */
#include "calculators/loan_inputs.h"

#include "common/number_reading.h"
#include "common/number_text.h"

namespace pw {
namespace {

constexpr int kMonthsPerPeriod[] = {1, 3, 6, 12};

UserMessage term_too_long_message() {
    return {u"贷款期限不能超过" + count_text(kLongestTermMonths) + u"个月!", u"提醒",
            MessageIcon::warning};
}

}  // namespace

int months_per_period(int frequency) {
    // An item outside the table, such as −1, counts as monthly instead of reading past the array.
    const bool known = frequency >= 0 && frequency < static_cast<int>(std::size(kMonthsPerPeriod));
    return known ? kMonthsPerPeriod[frequency] : 1;
}

int periods_of(int months, int months_per_period) {
    if (months <= 0) return 0;
    // The divisor must not be 0. 121 months by 3 give 40 whole periods and a remainder of 1, so
    // 41.
    return months / months_per_period + (months % months_per_period != 0 ? 1 : 0);
}

double periodic_rate(double annual_rate, int months_per_period) {
    return annual_rate / 100 * months_per_period / 12;
}

double annual_rate_of(double periodic_rate, int months_per_period) {
    return periodic_rate * 100 * 12 / months_per_period;
}

CheckResult<LoanInputs, LoanField> read_loan_inputs(const LoanForm& form) {
    const int months = read_integer(form.term);
    if (months > kLongestTermMonths)
        return Refusal<LoanField>{term_too_long_message(), LoanField::term};
    const int per_period = months_per_period(form.frequency);
    return LoanInputs{.principal = read_number(form.principal),
                      .annual_rate = read_number(form.annual_rate),
                      .payment = read_number(form.payment),
                      .months_per_period = per_period,
                      .periods = periods_of(months, per_period)};
}

}  // namespace pw
