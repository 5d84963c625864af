/*
 * Builds the rows of an equal-payment loan and adds up their totals. The annual rate becomes a
 * rate per period, the inputs are checked, and one constant payment is split period by period into
 * interest and principal while an unrounded balance is carried along. The totals start from the
 * finished texts instead, so they agree with what the reader can add up from the rows.
 */
#include "calculators/repayment_schedule.h"

#include <algorithm>
#include <cmath>

#include "calculators/figure_text.h"
#include "calculators/loan_formulas.h"
#include "calculators/loan_inputs.h"
#include "common/number_reading.h"
#include "common/number_text.h"

namespace pw {
namespace {

// The factor is at least 1, so at a negative rate the principal itself is the bound. For example,
// 99999999 at 2 % over 600 periods grows to about 1.4e13 and is refused.
bool fits_the_schedule(double principal, double rate, int periods) {
    const double grown = std::fabs(principal) * std::max(1.0, std::pow(1 + rate, periods));
    return grown <= kLargestScheduledSum;  // false for an infinite or undefined growth too
}

// A figure of a shown text in whole cents: the texts hold two decimals, so the sums are exact.
long long cents_of(const std::u16string& text) {
    // Rounding is needed because the product can fall just short: 0.29 * 100 is 28.999999999999996
    // in a double, which truncation would turn into 28.
    return std::llround(read_number(text) * 100);
}

std::u16string cents_text(long long cents) {
    return figure_text(static_cast<double>(cents) / 100);
}

}  // namespace

std::optional<std::vector<RepaymentRow>> build_repayment_schedule(double principal,
                                                                  double annual_rate,
                                                                  int months_per_period,
                                                                  int periods) {
    const double rate = periodic_rate(annual_rate, months_per_period);
    // Must come before the size check and the payment, which are meant for at least one period and
    // a growth factor 1 + rate above zero.
    if (periods <= 0 || rate <= -1) return std::vector<RepaymentRow>{};
    if (!fits_the_schedule(principal, rate, periods)) return std::nullopt;
    const double payment = loan_payment(principal, rate, periods);
    std::vector<RepaymentRow> rows;
    rows.reserve(static_cast<size_t>(periods));
    double balance = principal;
    for (int period = 1; period <= periods; ++period) {
        // Interest is due on the balance before this period's repayment, so it has to be taken
        // before the balance is reduced.
        const double interest = balance * rate;
        const double principal_part = payment - interest;
        balance -= principal_part;
        const bool last = period == periods;
        // The last balance goes through money_text, so a tiny negative remainder may read "-0.00"
        // there.
        rows.push_back({count_text(period), figure_text(principal_part), figure_text(interest),
                        last ? money_text(balance) : figure_text(balance)});
    }
    return rows;
}

RepaymentTotals repayment_totals(const std::vector<RepaymentRow>& rows) {
    long long principal = 0;
    long long interest = 0;
    for (const RepaymentRow& row : rows) {
        principal += cents_of(row.principal_part);
        interest += cents_of(row.interest);
    }
    // Summing in whole cents makes the third total exactly the sum of the other two.
    return {cents_text(principal), cents_text(interest), cents_text(principal + interest)};
}

UserMessage schedule_too_large_message() {
    return {u"数值过大，无法精确计算还款表!", u"提醒", MessageIcon::warning};
}

}  // namespace pw
