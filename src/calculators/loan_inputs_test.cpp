/*
 * Checks the loan form's reading from typed text to periods, amounts and refusals, and the rate
 * conversions in both directions. Most tests are tables of cases run through one loop, with a
 * trace or message naming the failing row. Tests of the term build their form with form_with_term,
 * which keeps the other fields readable, and unwrap an accepted result through inputs_of.
 */
#include "calculators/loan_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/text_encoding.h"

namespace pw {
namespace {

LoanForm form_with_term(std::u16string term, int frequency = 0) {
    return {.principal = u"100000",
            .annual_rate = u"8.00",
            .term = std::move(term),
            .frequency = frequency,
            .payment = u""};
}

// Gives null for a refusal, so callers assert on it before dereferencing. The pointer reaches into
// the result passed in, which must therefore be a named variable that outlives it, not a
// temporary.
const LoanInputs* inputs_of(const CheckResult<LoanInputs, LoanField>& checked) {
    return std::get_if<LoanInputs>(&checked);
}

TEST(LoanInputs, FrequenciesArePeriodsOfOneThreeSixAndTwelveMonths) {
    const int expected[] = {1, 3, 6, 12};
    for (int item = 0; item < 4; ++item) EXPECT_EQ(months_per_period(item), expected[item]);
}

// A started period is a whole period.
TEST(LoanInputs, APeriodThatHasStartedCounts) {
    // The negative rows need the guard in periods_of: plain division would turn −120 months by 1
    // into −120 periods.
    const struct {
        int months, months_per_period, periods;
    } cases[] = {
        {120, 1, 120}, {121, 3, 41}, {120, 3, 40}, {1, 12, 1}, {7, 6, 2},
        {600, 12, 50}, {0, 1, 0},    {0, 12, 0},   {-5, 3, 0}, {-120, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(periods_of(c.months, c.months_per_period), c.periods)
            << c.months << " months by " << c.months_per_period;
    }
}

TEST(LoanInputs, TheTermIsReadInWholeMonthsAndCutIntoPeriods) {
    // 121 months split unevenly at each longer frequency: by 6 they make 20 whole periods and a
    // started one, 21; by 12, 10 and one, 11. The last two rows show that a fraction is dropped,
    // not rounded, and that reading skips a leading space and stops at the first letter.
    const struct {
        std::u16string term;
        int frequency;
        int months_per_period, periods;
    } cases[] = {
        {u"120", 0, 1, 120}, {u"121", 1, 3, 41},  {u"121", 2, 6, 21},  {u"121", 3, 12, 11},
        {u"600", 0, 1, 600}, {u"", 0, 1, 0},      {u"abc", 1, 3, 0},   {u"-", 0, 1, 0},
        {u"0", 0, 1, 0},     {u"12.9", 0, 1, 12}, {u" 36x", 0, 1, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.term));
        const auto checked = read_loan_inputs(form_with_term(c.term, c.frequency));
        ASSERT_NE(inputs_of(checked), nullptr);
        EXPECT_EQ(inputs_of(checked)->months_per_period, c.months_per_period);
        EXPECT_EQ(inputs_of(checked)->periods, c.periods);
    }
}

TEST(LoanInputs, TermsPastFiftyYearsAreRefused) {
    // 601 is the first term past the limit. The twenty-digit one does not fit an int and must
    // still be refused, not wrap round or count as 0.
    for (const std::u16string term : {u"601", u"1200", u"9999", u"99999999999999999999"}) {
        SCOPED_TRACE(to_utf8(term));
        const auto checked = read_loan_inputs(form_with_term(term));
        const auto* refusal = std::get_if<Refusal<LoanField>>(&checked);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->message.text, u"贷款期限不能超过600个月!");
        EXPECT_EQ(refusal->message.caption, u"提醒");
        EXPECT_EQ(refusal->message.icon, MessageIcon::warning);
        EXPECT_EQ(refusal->field, LoanField::term);
    }
}

// Every amount field is read whole: a computed principal longer than the keys may type is the
// loan it says, not a tenth of it.
TEST(LoanInputs, AFieldWithoutANumberCountsAsZeroAndNumbersAreReadWhole) {
    // The texts "inf", "nan" and numbers past a double's range must come out as 0, so that no
    // infinite or undefined amount reaches the formulas. The twenty-digit amount is past the
    // integers a double holds exactly; it is compared with the literal rounded to the same double.
    const struct {
        std::u16string text;
        double value;
    } cases[] = {
        {u"", 0},
        {u"   ", 0},
        {u"abc", 0},
        {u"-", 0},
        {u".", 0},
        {u"计算值", 0},
        {u"1e400", 0},
        {u"-1e400", 0},
        {u"inf", 0},
        {u"nan", 0},
        {u"12.5x", 12.5},
        {u" -3.25", -3.25},
        {u"8242148006.92", 8242148006.92},
        {u"12345678901234567890", 12345678901234567890.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.text));
        // One text fills all three amount fields, while the term stays valid so that the form is
        // not refused.
        const LoanForm form{.principal = c.text,
                            .annual_rate = c.text,
                            .term = u"120",
                            .frequency = 0,
                            .payment = c.text};
        const auto checked = read_loan_inputs(form);
        ASSERT_NE(inputs_of(checked), nullptr);
        const LoanInputs& in = *inputs_of(checked);
        for (const double read : {in.principal, in.annual_rate, in.payment}) {
            EXPECT_TRUE(std::isfinite(read));
            EXPECT_EQ(read, c.value);
        }
    }
}

TEST(LoanInputs, RatesPerPeriodAreTheAnnualRateSharedByTheMonths) {
    const struct {
        double annual;
        int months_per_period;
        double per_period;
    } cases[] = {{8, 1, 0.08 / 12}, {8, 3, 0.02}, {8, 6, 0.04},
                 {8, 12, 0.08},     {0, 3, 0},    {-1200, 1, -1}};
    // Compared within a few units in the last place, since dividing by 100 and by 12 in a
    // different order may round differently. The row of −1200 % a year gives −1 per period, the
    // edge at which the annuity formulas stop having an answer.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(periodic_rate(c.annual, c.months_per_period), c.per_period);
        EXPECT_DOUBLE_EQ(annual_rate_of(c.per_period, c.months_per_period), c.annual);
    }
}

}  // namespace
}  // namespace pw
