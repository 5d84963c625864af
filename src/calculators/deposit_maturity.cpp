#include "calculators/deposit_maturity.h"

#include <cmath>

namespace pw {
namespace {

constexpr double kTaxRate = 0.2;
constexpr int kTaxStartYear = 1999;
constexpr int kTaxStartMonth = 11;

// Interest before the tax start is untaxed; a deposit that spans it is taxed on the part after.
enum class TaxCase { none, split, full };

TaxCase tax_case(const Date& deposit_date, const Date& maturity, bool tax) {
    const Date start = make_date(kTaxStartYear, kTaxStartMonth, 1);
    if (!tax || day_difference(start, maturity) < 0) return TaxCase::none;
    return day_difference(start, deposit_date) < 0 ? TaxCase::split : TaxCase::full;
}

// Days from the tax start to the maturity in the bank's 30-day months; the day counted is the
// deposit's, even where the maturity's month is too short for it.
int taxed_days(const Date& deposit_date, const Date& maturity) {
    return (maturity.year - kTaxStartYear) * 360 + (maturity.month - kTaxStartMonth) * 30 +
           (deposit_date.day - 1);
}

double lump_sum_total(double s, int n, double r, TaxCase tax, int d) {
    switch (tax) {
        case TaxCase::full:
            return s + s * n * (r * (1 - kTaxRate)) / 12;
        case TaxCase::split:
            return s + s * (n * r / 12 - d * r / 360 * kTaxRate);
        case TaxCase::none:
            break;
    }
    return s + s * n * r / 12;
}

// Each instalment earns interest for the months it stays: N + (N - 1) + … + 1 month-sums.
double instalment_interest(double s, int n, double r) {
    return s * (n + 1) * n / 2 * r / 12;
}

double instalments_total(double s, int n, double r, TaxCase tax, int d) {
    switch (tax) {
        case TaxCase::full:
            return s * n + instalment_interest(s, n, r * (1 - kTaxRate));
        case TaxCase::split:
            // The bank taxes whole months after the start only.
            return s * n + instalment_interest(s, n, r) * (1 - kTaxRate * (d / 30) / n);
        case TaxCase::none:
            break;
    }
    return s * n + instalment_interest(s, n, r);
}

}  // namespace

Date deposit_maturity(const Date& deposit_date, int months) {
    return add_months(deposit_date, months);
}

double deposit_maturity_total(DepositMode mode, int months, double rate, double amount,
                              const Date& deposit_date, bool tax) {
    const Date maturity = deposit_maturity(deposit_date, months);
    const TaxCase taxed = tax_case(deposit_date, maturity, tax);
    const int d = taxed_days(deposit_date, maturity);
    const double total = mode == DepositMode::instalments
                             ? instalments_total(amount, months, rate, taxed, d)
                             : lump_sum_total(amount, months, rate, taxed, d);
    return std::isfinite(total) ? total : 0.0;
}

}  // namespace pw
