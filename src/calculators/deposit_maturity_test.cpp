/*
 * Checks the maturity date and the total paid out against figures worked by hand. Most totals go
 * through expect_totals, which compares them as printed text and so to the cent. The cases are
 * chosen around the tax start of 1999-11-01: deposits wholly after it, spanning it, and maturing
 * on or before it. The last test feeds sums that overflow.
 */
#include "calculators/deposit_maturity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace pw {
namespace {

constexpr DepositMode kLumpSum = DepositMode::lump_sum;
constexpr DepositMode kMonthly = DepositMode::instalments;

// printf's "%.2f", which is the handheld's "%-0.2lf".
std::string printed(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// One row of a table: the arguments of deposit_maturity_total, with the rate as a fraction, and
// the total as it should print.
struct TotalCase {
    const char* what;
    DepositMode mode;
    int months;
    double rate;
    double amount;
    Date deposit_date;
    bool tax;
    const char* total;
};

// Takes a pointer range so that tables of different lengths share it; EXPECT lets the remaining
// rows run after a failure, and `what` tells which row failed.
void expect_totals(const TotalCase* begin, const TotalCase* end) {
    for (const TotalCase* c = begin; c != end; ++c) {
        EXPECT_EQ(printed(deposit_maturity_total(c->mode, c->months, c->rate, c->amount,
                                                 c->deposit_date, c->tax)),
                  c->total)
            << c->what;
    }
}

TEST(DepositMaturityTotal, GivesTheBanksFigures) {
    // In the fifth case the maturity is 2000-05-01, so D = 360 - 6 × 30 + 0 = 180. The interest is
    // 225.00, half of it falls after the tax start, and 20 % of 112.50 is 22.50, which leaves
    // 202.50. The sixth earns 100 × 78 × 1.98 % ÷ 12 = 12.87, with half the months taxed: 12.87 ×
    // 0.9 = 11.583.
    const TotalCase cases[] = {
        {"10000 for a year at 2.25 %, taxed", kLumpSum, 12, 0.0225, 10000, make_date(2002, 3, 1),
         true, "10180.00"},
        {"10000 for a year at 2.25 %, untaxed", kLumpSum, 12, 0.0225, 10000, make_date(2002, 3, 1),
         false, "10225.00"},
        {"100 a month for a year at 1.98 %, taxed", kMonthly, 12, 0.0198, 100,
         make_date(2002, 3, 1), true, "1210.30"},
        {"100 a month for a year at 1.98 %, untaxed", kMonthly, 12, 0.0198, 100,
         make_date(2002, 3, 1), false, "1212.87"},
        {"a lump sum across the tax start, D = 180", kLumpSum, 12, 0.0225, 10000,
         make_date(1999, 5, 1), true, "10202.50"},
        {"instalments across the tax start, K = 6", kMonthly, 12, 0.0198, 100,
         make_date(1999, 5, 1), true, "1211.58"},
    };
    expect_totals(std::begin(cases), std::end(cases));
}

// Interest 10000 × 3 × 1.98 % ÷ 12 = 49.50; a tax of 20 % on D of the 360 days of a year.
// 100 a month for a year at 1.98 % earns 12.87, of which K of the 12 months are taxed.
TEST(DepositMaturityTotal, TaxesOnlyTheInterestFromTheTaxStartOn) {
    // The first case counts the deposit's day 31, not the maturity's 30; with the latter D would
    // be 29 and the total 10046.31. The second drops the odd 15 days, as 285 / 30 is an integer
    // division giving 9. The last has D = 360 and K = 12, so the split formula meets the fully
    // taxed one there.
    const TotalCase cases[] = {
        {"deposited on the 31st, maturity 1999-11-30, D = 30: 49.50 - 3.30", kLumpSum, 3, 0.0198,
         10000, make_date(1999, 8, 31), true, "10046.20"},
        {"maturity 2000-08-16, D = 285, K = 9 whole months: 12.87 × 0.85", kMonthly, 12, 0.0198,
         100, make_date(1999, 8, 16), true, "1210.94"},
        {"five years from May 1999 to May 2004, D = 1634: 1440 - 261.44", kLumpSum, 60, 0.0288,
         10000, make_date(1999, 5, 15), true, "11178.56"},
        {"maturity on the tax start, D = 0", kLumpSum, 3, 0.0198, 10000, make_date(1999, 8, 1),
         true, "10049.50"},
        {"deposited the day before the tax start: taxed as from it, 12.87 × 0.8", kMonthly, 12,
         0.0198, 100, make_date(1999, 10, 31), true, "1210.30"},
    };
    expect_totals(std::begin(cases), std::end(cases));
}

TEST(DepositMaturityTotal, AMaturityBeforeTheTaxStartIsUntaxedWithTheBoxTicked) {
    const struct {
        DepositMode mode;
        int months;
        Date deposit_date;  // the maturity is 1999-10-31 or earlier
    } cases[] = {
        {kLumpSum, 12, make_date(1998, 10, 31)},
        {kLumpSum, 3, make_date(1999, 7, 31)},
        {kMonthly, 36, make_date(1996, 3, 15)},
        {kMonthly, 12, make_date(1998, 10, 31)},
    };
    for (const auto& c : cases) {
        const double taxed =
            deposit_maturity_total(c.mode, c.months, 0.0225, 1000, c.deposit_date, true);
        const double untaxed =
            deposit_maturity_total(c.mode, c.months, 0.0225, 1000, c.deposit_date, false);
        // Exact equality is fair here, since both calls end in the same untaxed formula with the
        // same arguments.
        EXPECT_EQ(taxed, untaxed) << c.months << " months from " << c.deposit_date.year;
        // Makes sure that interest was earned at all; two totals of 0 would pass the comparison
        // above.
        EXPECT_GT(taxed, c.mode == kLumpSum ? 1000 : 1000.0 * c.months);
    }
}

TEST(DepositMaturity, CarriesMonthsIntoYearsAndKeepsTheDay) {
    // December plus 24 months makes 36, which a plain division by 12 would turn into month 0 of
    // 2005 instead of December 2004. The last three cases shorten the day, once to the 29th of a
    // leap February.
    const struct {
        Date deposit_date;
        int months;
        Date maturity;
    } cases[] = {
        {make_date(1999, 5, 15), 60, make_date(2004, 5, 15)},
        {make_date(2002, 11, 10), 3, make_date(2003, 2, 10)},
        {make_date(2002, 12, 1), 24, make_date(2004, 12, 1)},
        {make_date(1999, 8, 31), 3, make_date(1999, 11, 30)},
        {make_date(2003, 11, 30), 3, make_date(2004, 2, 29)},
        {make_date(2000, 2, 29), 12, make_date(2001, 2, 28)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deposit_maturity(c.deposit_date, c.months), c.maturity) << c.months;
}

// Only a text set by code can hold such amounts; the total never becomes inf or nan.
TEST(DepositMaturityTotal, ATotalBeyondTheRangeOfNumbersIsZero) {
    // The amount times 60 already exceeds the largest double, about 1.8e308, in each case. The
    // first two end as inf, the third as nan because inf is multiplied by a rate of 0, and the
    // last as -inf.
    const struct {
        DepositMode mode;
        double rate;
        double amount;
    } cases[] = {
        {kLumpSum, 0.0288, 1e308},
        {kMonthly, 0.0288, 1e308},
        {kMonthly, 0, 1e308},
        {kLumpSum, -1e307, 1e307},
    };
    for (const auto& c : cases) {
        const double total =
            deposit_maturity_total(c.mode, 60, c.rate, c.amount, make_date(2002, 3, 1), true);
        EXPECT_EQ(total, 0.0) << c.amount;
        // -0.0 compares equal to 0.0, so the sign needs a check of its own.
        EXPECT_FALSE(std::signbit(total));
    }
}

}  // namespace
}  // namespace pw
