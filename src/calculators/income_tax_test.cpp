/*
 * Checks income_tax on plain numbers, apart from any field text. The worked figures fix whole
 * results; the table tests then compare the function with their own copy of the rows, just below,
 * on and just above each bound. The remaining tests cover the switch at 4,000, the flat kinds and
 * the sign of the result. A change of a rate or bound has to be made in these tables too.
 */
#include "calculators/income_tax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/text_encoding.h"

namespace pw {
namespace {

using enum IncomeKind;

// The worked figures of the tax rules.
TEST(IncomeTax, GivesTheWorkedFigures) {
    // Expatriate wages lose 4,000 whatever the threshold: 6,000 leaves 2,000, and 2,000 * 10 % -
    // 25 = 175. Labour of 30,000 is taxed on 24,000: 24,000 * 30 % - 2,000 = 5,200. Authorship
    // pays 70 % of the fifth: 5,000 * 0.8 * 0.2 * 0.7 = 560.
    const struct {
        IncomeKind kind;
        double income, threshold;
        const char16_t* tax;
    } cases[] = {
        {wages, 3'000, 800, u"205.00"},      // 2,200 in row 3
        {wages, 2'800, 800, u"175.00"},      // 2,000 on the bound of row 2
        {wages, 200'000, 800, u"74265.00"},  // 199,200 in row 9
        {wages, 500, 800, u"0.00"},          // negative
        {expatriate_wages, 6'000, 800, u"175.00"},
        {expatriate_wages, 6'000, 0, u"175.00"},
        {expatriate_wages, 6'000, 5'000, u"175.00"},
        {private_business, 60'000, 800, u"14250.00"},
        {labour, 3'000, 800, u"440.00"},
        {labour, 30'000, 800, u"5200.00"},
        {labour, 80'000, 800, u"18600.00"},
        {authorship, 5'000, 800, u"560.00"},
        {interest, 1'000, 800, u"200.00"},
        {interest, 1'000, 0, u"200.00"},
        {interest, 1'000, 5'000, u"200.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.kind) << " " << c.income << " " << c.threshold);
        EXPECT_EQ(money_text(income_tax(c.kind, c.income, c.threshold)), c.tax);
    }
}

// Rows stand in rising order, and upper belongs to its own row; the last one is open-ended. A
// quick deduction is the previous one plus the bound times the step in the rate: 25 + 2000 * 5 % =
// 125 for the third wage row.
struct Row {
    double upper, rate_percent, quick_deduction;
};
const std::vector<Row> kWages = {{500, 5, 0},       {2000, 10, 25},      {5000, 15, 125},
                                 {20000, 20, 375},  {40000, 25, 1375},   {60000, 30, 3375},
                                 {80000, 35, 6375}, {100000, 40, 10375}, {INFINITY, 45, 15375}};
const std::vector<Row> kBusiness = {
    {5000, 5, 0}, {10000, 10, 250}, {30000, 20, 1250}, {50000, 30, 4250}, {INFINITY, 35, 6750}};
const std::vector<Row> kLabour = {{20000, 20, 0}, {50000, 30, 2000}, {INFINITY, 40, 7000}};

double by_row(const Row& row, double amount) {
    return amount * row.rate_percent / 100 - row.quick_deduction;
}

// The quick deductions make neighbouring rows agree on their common bound, so the row an amount
// takes shows one unit above the bound, where their rates part.
void expect_rows_split_at_their_bounds(const std::vector<Row>& rows,
                                       const std::function<double(double)>& tax_of_amount) {
    // Stops before the last row, whose bound is infinite and has no neighbour above it.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const double bound = rows[i].upper;
        SCOPED_TRACE(::testing::Message() << "bound " << bound);
        EXPECT_NEAR(tax_of_amount(bound), by_row(rows[i], bound), 1e-9);
        EXPECT_NEAR(tax_of_amount(bound - 1), by_row(rows[i], bound - 1), 1e-9);
        // At the bound of 500, an amount of 501 owes 501 * 10 % - 25 = 25.10, while the row below
        // would give 25.05, far outside the tolerance.
        EXPECT_NEAR(tax_of_amount(bound + 1), by_row(rows[i + 1], bound + 1), 1e-9);
    }
    // Reaches the open last row. The tolerance is wider because neighbouring doubles near 4.5
    // million already lie about 1e-9 apart.
    EXPECT_NEAR(tax_of_amount(1e7), by_row(rows.back(), 1e7), 1e-6);
}

TEST(IncomeTax, TheWageTableTakesTheRowOfTheFirstBoundAtLeastTheAmount) {
    // The deduction is added back to the income, so that exactly `amount` is left to be taxed: the
    // threshold of 800 for wages, a fixed 4,000 for expatriate wages.
    expect_rows_split_at_their_bounds(
        kWages, [](double amount) { return income_tax(wages, amount + 800, 800); });
    expect_rows_split_at_their_bounds(
        kWages, [](double amount) { return income_tax(expatriate_wages, amount + 4000, 800); });
}

TEST(IncomeTax, TheBusinessTableTakesTheRowOfTheFirstBoundAtLeastTheAmount) {
    // Both kinds look up the whole income; the 800 passed along is not deducted.
    for (const IncomeKind kind : {private_business, contracting}) {
        expect_rows_split_at_their_bounds(
            kBusiness, [kind](double amount) { return income_tax(kind, amount, 800); });
    }
}

// Labour income above 4,000 is taxed on 80 % of it.
TEST(IncomeTax, TheLabourTableTakesTheRowOfTheFirstBoundAtLeastTheAmount) {
    // Dividing by 0.8 undoes the 20 % taken off. The smallest amount tried, 19,999, becomes an
    // income of 24,998.75, well above 4,000.
    expect_rows_split_at_their_bounds(
        kLabour, [](double taxable) { return income_tax(labour, taxable / 0.8, 800); });
}

// Up to and including 4,000 the threshold is deducted; above it, 20 % of the income.
TEST(IncomeTax, SmallIncomesDeductTheThresholdUpToAndIncluding4000) {
    // The factor is the share of the taxed amount that is paid. It holds for labour too, since
    // 10,000 * 0.8 = 8,000 stays in the first row of its table.
    const struct {
        IncomeKind kind;
        double factor;
    } cases[] = {{labour, 0.2}, {authorship, 0.2 * 0.7}, {royalties, 0.2}, {leasing, 0.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // 800 would hide the difference: 20 % of 4,000 is 800.
        EXPECT_NEAR(income_tax(c.kind, 4000, 1000), (4000 - 1000) * c.factor, 1e-9);
        EXPECT_NEAR(income_tax(c.kind, 3999.5, 1000), (3999.5 - 1000) * c.factor, 1e-9);
        EXPECT_NEAR(income_tax(c.kind, 4000.5, 800), 4000.5 * 0.8 * c.factor, 1e-9);
        EXPECT_NEAR(income_tax(c.kind, 10000, 800), 10000 * 0.8 * c.factor, 1e-9);
    }
}

TEST(IncomeTax, FlatKindsPayAFifthOfTheIncomeWhateverTheThreshold) {
    for (const IncomeKind kind : {interest, property_transfer, incidental}) {
        // With 300 of income, deducting 800 or 1e6 would leave nothing to tax, so a threshold that
        // crept in would show.
        for (const double threshold : {0.0, 800.0, 1e6}) {
            EXPECT_NEAR(income_tax(kind, 12345.67, threshold), 12345.67 * 0.2, 1e-9);
            EXPECT_NEAR(income_tax(kind, 300, threshold), 300 * 0.2, 1e-9);
        }
    }
}

// Every kind, even at incomes the tables never meant: no negative tax, no "-0.00".
TEST(IncomeTax, IsNeverNegativeNorANegativeZero) {
    const double incomes[] = {-0.0, -1, -1e9, 0, 1e-300, 799.99};
    const double thresholds[] = {-0.0, 0, 800, 1e9};
    for (int kind = 0; kind <= static_cast<int>(incidental); ++kind) {
        for (const double income : incomes) {
            for (const double threshold : thresholds) {
                const double tax = income_tax(static_cast<IncomeKind>(kind), income, threshold);
                // -0.0 >= 0 is true, so the sign bit needs a check of its own; a NaN fails the
                // first comparison.
                EXPECT_TRUE(tax >= 0 && !std::signbit(tax))
                    << kind << " " << income << " " << threshold << ": " << tax;
            }
        }
    }
}

}  // namespace
}  // namespace pw
