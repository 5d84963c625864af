/*
 * Checks build_repayment_schedule and repayment_totals through the texts they produce. Rows are
 * parsed back into numbers and compared with the closed form of an annuity, computed in long
 * double and without the period-by-period loop of the code under test. Other tests pin the edges:
 * no interest, no rows, sums too large to carry, and where "-0.00" may appear. A shared table of
 * loans feeds both the row test and the totals test.
 */
#include "calculators/repayment_schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/text_encoding.h"

namespace pw {
namespace {

// The members stand in the order of the arguments of build_repayment_schedule, so a braced list
// such as {100000, 8, 3, 41} reads like a call.
struct Loan {
    double principal;
    double annual_rate;
    int months_per_period;
    int periods;
};

// For loans that must have a schedule. A missing one is reported here, and the empty result lets
// the size checks in the callers stop the test.
std::vector<RepaymentRow> schedule_of(const Loan& loan) {
    const auto rows = build_repayment_schedule(loan.principal, loan.annual_rate,
                                               loan.months_per_period, loan.periods);
    EXPECT_TRUE(rows.has_value());
    return rows.value_or(std::vector<RepaymentRow>{});
}

// Parses with the C library rather than with the program's own number reading, so an error there
// would not cancel out.
double figure(const std::u16string& text) {
    return std::strtod(to_utf8(text).c_str(), nullptr);
}

std::string two_decimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The last balance is what the floating-point steps leave over, so its sign is a matter of chance
// and both spellings count as zero.
bool is_last_balance_of_nothing(const std::u16string& text) {
    return text == u"0.00" || text == u"-0.00";
}

// Covers monthly, quarterly, half-yearly and yearly periods, a rate close to zero, a negative rate
// and a negative principal. A rate of exactly 0 must stay out, because the closed form divides by
// growth - 1. Each loan also has to stay within kLargestScheduledSum: the largest principal,
// 8242148006.92, grows about 2.22 times to roughly 1.8e10.
constexpr Loan kLoans[] = {
    {100000, 8, 1, 120},        {100000, 8, 3, 41},    {250000, 5.75, 1, 360},
    {50000, 6.5, 12, 10},       {99999999, 8, 1, 600}, {99999999, 0.000001, 1, 120},
    {8242148006.92, 8, 1, 120}, {3000, -5, 1, 24},     {-20000, 12, 6, 9},
};

// Each row against the closed form of an annuity: after k of n periods the balance is
// P × ((1 + w)^n − (1 + w)^k) ÷ ((1 + w)^n − 1), and the interest is the last balance × w.
TEST(RepaymentSchedule, RowsFollowTheClosedFormOfTheAnnuity) {
    for (const Loan& loan : kLoans) {
        SCOPED_TRACE(two_decimals(loan.principal) + " at " + two_decimals(loan.annual_rate));
        const std::vector<RepaymentRow> rows = schedule_of(loan);
        ASSERT_EQ(rows.size(), static_cast<size_t>(loan.periods));
        // 1200 is 12 months times 100 percent, so 8 % paid quarterly gives 8 ÷ 1200 × 3 = 0.02.
        const long double w = loan.annual_rate / 1200.0L * loan.months_per_period;
        const long double growth = std::pow(1 + w, static_cast<long double>(loan.periods));
        // Gives the principal for k = 0 and zero for k = periods, the two ends of the schedule.
        const auto balance_after = [&](int k) {
            return loan.principal * (growth - std::pow(1 + w, static_cast<long double>(k))) /
                   (growth - 1);
        };
        const long double payment = loan.principal * w * growth / (growth - 1);
        // Rounding to two decimals alone accounts for up to 0.005. The second term grows with the
        // loan, allowing for accumulated floating-point error: for 8242148006.92 it adds about
        // 0.008.
        const double cent = 0.01 + 1e-12 * std::fabs(loan.principal);
        for (int k = 1; k <= loan.periods; ++k) {
            const RepaymentRow& row = rows[static_cast<size_t>(k - 1)];
            // Interest of period k is charged on the balance left by period k - 1.
            const long double interest = balance_after(k - 1) * w;
            EXPECT_EQ(to_utf8(row.period), std::to_string(k));
            EXPECT_NEAR(figure(row.interest), static_cast<double>(interest), cent) << k;
            EXPECT_NEAR(figure(row.principal_part), static_cast<double>(payment - interest), cent)
                << k;
            EXPECT_NEAR(figure(row.balance), static_cast<double>(balance_after(k)), cent) << k;
        }
        // Stricter than the tolerance above: the text itself must read zero, not merely lie within
        // a cent of it.
        EXPECT_TRUE(is_last_balance_of_nothing(rows.back().balance))
            << to_utf8(rows.back().balance);
    }
}

// The published first row of a 10-year loan of 100,000 at 8 % paid monthly.
TEST(RepaymentSchedule, TheTextbookLoanStartsWithItsPublishedRow) {
    // The row can be followed by hand: 100000 × 8 ÷ 1200 = 666.67 interest, the payment of 1213.28
    // leaves 546.61 for the principal, and 100000 - 546.61 = 99453.39.
    const std::vector<RepaymentRow> rows = schedule_of({100000, 8, 1, 120});
    ASSERT_EQ(rows.size(), 120u);
    EXPECT_EQ(rows[0].period, u"1");
    EXPECT_EQ(rows[0].interest, u"666.67");
    EXPECT_EQ(rows[0].principal_part, u"546.61");
    EXPECT_EQ(rows[0].balance, u"99453.39");
    EXPECT_EQ(rows.back().period, u"120");
    EXPECT_TRUE(is_last_balance_of_nothing(rows.back().balance));
}

TEST(RepaymentSchedule, QuartersUseAQuarterOfTheAnnualRate) {
    const std::vector<RepaymentRow> rows = schedule_of({100000, 8, 3, 41});
    ASSERT_EQ(rows.size(), 41u);
    // A quarter of 8 % is 2 %, so the first interest is 2000.00.
    EXPECT_EQ(to_utf8(rows[0].interest), two_decimals(100000 * 8 / 400.0));
}

TEST(RepaymentSchedule, WithoutInterestThePrincipalIsRepaidInEqualParts) {
    // A loan that does not divide evenly: the parts read 333.33 three times, yet the balances read
    // 666.67, 333.33 and 0.00, because the balance is carried unrounded instead of being reduced
    // by the shown parts.
    const std::vector<RepaymentRow> rows = schedule_of({1000, 0, 1, 3});
    ASSERT_EQ(rows.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const RepaymentRow& row = rows[static_cast<size_t>(k - 1)];
        EXPECT_EQ(row.interest, u"0.00");
        EXPECT_EQ(to_utf8(row.principal_part), two_decimals(1000.0 / 3));
        EXPECT_EQ(to_utf8(row.balance), two_decimals(1000 - k * (1000.0 / 3)));
    }
}

TEST(RepaymentSchedule, NoPeriodOrARateOfMinusOneHundredPercentGivesNoRows) {
    // The rates are -100 % per period for -1200 monthly and -400 quarterly, and far below it for
    // -9000 yearly. These cases give an empty schedule, which is a different answer from the
    // missing one returned for sums that are too large.
    const Loan cases[] = {{100000, 8, 1, 0},       {100000, 0, 1, 0},     {100000, 8, 3, -2},
                          {100000, -1200, 1, 120}, {100000, -400, 3, 40}, {100000, -9000, 12, 5}};
    for (const Loan& loan : cases) {
        const auto rows = build_repayment_schedule(loan.principal, loan.annual_rate,
                                                   loan.months_per_period, loan.periods);
        ASSERT_TRUE(rows.has_value());
        EXPECT_TRUE(rows->empty()) << loan.annual_rate << " × " << loan.periods;
    }
    // Totals of no rows are zeros rather than empty texts.
    const RepaymentTotals totals = repayment_totals({});
    EXPECT_EQ(totals, (RepaymentTotals{u"0.00", u"0.00", u"0.00"}));
}

// Past kLargestScheduledSum the rounding of the periods would add up to a last balance that is
// visibly not zero; at the bound it still ends at nothing.
TEST(RepaymentSchedule, SchedulesThatWouldCarryTooLargeASumAreRefused) {
    // Four ways past the bound: a large loan with strong growth, a modest loan with extreme
    // growth, a principal that exceeds 1e11 with no interest at all, and a growth of about 1e360
    // that a double can hold only as infinity.
    const Loan refused[] = {
        {99999999, 24, 1, 600}, {100000, 100, 1, 600}, {2e11, 0, 1, 12}, {1, 99999999, 12, 60}};
    for (const Loan& loan : refused) {
        EXPECT_FALSE(build_repayment_schedule(loan.principal, loan.annual_rate,
                                              loan.months_per_period, loan.periods)
                         .has_value())
            << loan.principal << " at " << loan.annual_rate;
    }
    const double w = 0.24 / 12;
    // Works backwards from the bound to the principal that just reaches it, about 690,000 at 2 %
    // over 600 periods. The factor 1 - 1e-9 keeps rounding in the two power calculations from
    // tipping it over.
    const double largest = kLargestScheduledSum / std::pow(1 + w, 600) * (1 - 1e-9);
    EXPECT_TRUE(is_last_balance_of_nothing(schedule_of({largest, 24, 1, 600}).back().balance));
    const UserMessage message = schedule_too_large_message();
    EXPECT_EQ(message.text, u"数值过大，无法精确计算还款表!");
    EXPECT_EQ(message.caption, u"提醒");
    EXPECT_EQ(message.icon, MessageIcon::warning);
}

// "-0.00" is left to the last balance; every other figure of a schedule reads "0.00" instead.
TEST(RepaymentSchedule, OnlyTheLastBalanceMayReadMinusZero) {
    // Each loan produces negative or vanishing figures in its own way: a negative principal,
    // amounts that round to zero from below, an interest of -5 × 0, which is minus zero in
    // floating point, and a tiny interest made negative by the rate.
    for (const Loan& loan : {Loan{-20000, 12, 6, 9}, Loan{-0.001, 8, 1, 12}, Loan{-5, 0, 1, 7},
                             Loan{0.004, -5, 1, 12}}) {
        const std::vector<RepaymentRow> rows = schedule_of(loan);
        for (const RepaymentRow& row : rows) {
            for (const std::u16string* text : {&row.principal_part, &row.interest})
                EXPECT_NE(*text, u"-0.00") << loan.principal << " row " << to_utf8(row.period);
            // Compares addresses to find the last row, which works because the loop binds by
            // reference.
            if (&row != &rows.back()) {
                EXPECT_NE(row.balance, u"-0.00") << to_utf8(row.period);
            }
        }
        const RepaymentTotals totals = repayment_totals(rows);
        for (const std::u16string* total : {&totals.principal, &totals.interest, &totals.payments})
            EXPECT_NE(*total, u"-0.00") << loan.principal;
    }
}

// The totals add the texts, that is the figures rounded to two decimals, in whole cents.
TEST(RepaymentSchedule, TotalsAddTheRoundedFigures) {
    for (const Loan& loan : kLoans) {
        const std::vector<RepaymentRow> rows = schedule_of(loan);
        long long principal = 0;
        long long interest = 0;
        for (const RepaymentRow& row : rows) {
            principal += std::llround(figure(row.principal_part) * 100);
            interest += std::llround(figure(row.interest) * 100);
        }
        const RepaymentTotals totals = repayment_totals(rows);
        EXPECT_EQ(to_utf8(totals.principal), two_decimals(principal / 100.0));
        EXPECT_EQ(to_utf8(totals.interest), two_decimals(interest / 100.0));
        EXPECT_EQ(to_utf8(totals.payments), two_decimals((principal + interest) / 100.0));
        // Each row's rounding shifts the sum by at most 0.005, so 120 rows may drift by 0.60 and
        // 600 rows by 3.00. The small extra term absorbs floating-point noise.
        EXPECT_NEAR(figure(totals.principal), loan.principal, 0.005 * loan.periods + 1e-6);
    }
}

TEST(RepaymentSchedule, TotalsOfTheTextbookLoanDifferFromTheLoanByCentsAtMost) {
    const RepaymentTotals totals = repayment_totals(schedule_of({100000, 8, 1, 120}));
    // The payment stays unrounded: 120 × 1213.2759 is about 145593.11, whereas the rounded 1213.28
    // would give 145593.60 and use up most of the tolerance.
    const double payment = 100000 * (0.08 / 12) / (1 - std::pow(1 + 0.08 / 12, -120));
    EXPECT_NEAR(figure(totals.principal), 100000, 0.6);
    EXPECT_NEAR(figure(totals.payments), 120 * payment, 0.6);
    EXPECT_NEAR(figure(totals.interest), 120 * payment - 100000, 0.6);
}

}  // namespace
}  // namespace pw
