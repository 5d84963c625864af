/*
 * Checks solved_text, the function that turns a solve mode and a set of loan inputs into the shown
 * figure. Ordinary loans are compared with annuity formulas written out here or with fixed texts,
 * so an error in the calculator's own formulas cannot hide in the expected value. The remaining
 * tests cover the edges: no interest, inputs that give no figure ("0.00"), figures too large to
 * hold (no text at all) and negative amounts. The tables run through one helper, shown, which
 * makes the missing text visible as "none".
 */
#include "calculators/loan_solving.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "common/text_encoding.h"

namespace pw {
namespace {

// Closed-form annuity figures, evaluated here on their own, shown with two decimals.
std::u16string two_decimals(double value) {
    // 64 characters hold the figures computed in these tests; a double near its upper limit would
    // need over 300 digits and be cut off.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    // Widens char by char, which is enough because "%.2f" of a finite number gives ASCII.
    return {text, text + std::char_traits<char>::length(text)};
}
// The rate is a fraction per period, not a percentage per year: 8 % a year paid monthly is 0.08 /
// 12. A rate of 0 would make this 0 ÷ 0, so the tests without interest use plain division instead.
double closed_form_payment(double principal, double rate, int periods) {
    return principal * rate / (1 - std::pow(1 + rate, -periods));
}
// The inverse of closed_form_payment for the same rate and periods, with the same limit: the rate
// must not be 0.
double closed_form_principal(double payment, double rate, int periods) {
    return payment * (1 - std::pow(1 + rate, -periods)) / rate;
}

// What "计算" shows, or "none" when it says the figure is too large.
std::string shown(LoanSolveMode mode, const LoanInputs& inputs) {
    // Keeps "no figure" apart from "0.00", since the two outcomes mean different things to the
    // user.
    const std::optional<std::u16string> text = solved_text(mode, inputs);
    return text ? to_utf8(*text) : "none";
}

// The arguments follow the member order of LoanInputs, because the braces fill it by position. In
// most cases the quantity being solved for is passed as 0.
LoanInputs loan(double principal, double annual_rate, double payment, int months_per_period,
                int periods) {
    return {principal, annual_rate, payment, months_per_period, periods};
}

TEST(LoanSolving, EachModeWritesItsQuantityWithTwoDecimals) {
    // Expected periodic rates are the annual ones scaled by months ÷ 12: 8 % quarterly is 0.02,
    // 6.5 % yearly is 0.065. The rate cases go backwards: a payment computed at 0.0175 a quarter
    // must come back as 4 × 1.75 = 7.00. In "rate back to 8 %" the payment is already rounded to
    // cents, and the solved rate must still round to 8.00.
    const struct {
        const char* what;
        LoanSolveMode mode;
        LoanInputs inputs;
        std::u16string shown;
    } cases[] = {
        {"textbook payment", LoanSolveMode::payment, loan(100000, 8, 0, 1, 120), u"1213.28"},
        {"quarterly, 121 months", LoanSolveMode::payment, loan(100000, 8, 0, 3, 41),
         two_decimals(closed_form_payment(100000, 0.02, 41))},
        {"yearly", LoanSolveMode::payment, loan(50000, 6.5, 0, 12, 10),
         two_decimals(closed_form_payment(50000, 0.065, 10))},
        {"principal", LoanSolveMode::principal, loan(0, 8, 1213.28, 1, 120),
         two_decimals(closed_form_principal(1213.28, 0.08 / 12, 120))},
        {"a principal longer than the field", LoanSolveMode::principal,
         loan(0, 8, 99999999, 1, 120), u"8242148006.92"},
        {"rate back to 8 %", LoanSolveMode::rate, loan(100000, 0, 1213.28, 1, 120), u"8.00"},
        {"quarterly rate", LoanSolveMode::rate,
         loan(100000, 0, closed_form_payment(100000, 0.0175, 41), 3, 41), u"7.00"},
        {"half-yearly rate", LoanSolveMode::rate,
         loan(20000, 0, closed_form_payment(20000, 0.06, 8), 6, 8), u"12.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(c.mode, c.inputs), to_utf8(c.shown));
    }
}

TEST(LoanSolving, WithoutInterestTheFiguresArePlainDivision) {
    // The annuity formula has no value at rate 0, so this pins the separate case: 120000 ÷ 120 =
    // 1000.00, 1000 ÷ 3 = 333.33 and 1213.28 × 120 = 145593.60.
    EXPECT_EQ(shown(LoanSolveMode::payment, loan(120000, 0, 0, 1, 120)),
              to_utf8(two_decimals(120000.0 / 120)));
    EXPECT_EQ(shown(LoanSolveMode::payment, loan(1000, 0, 0, 3, 3)),
              to_utf8(two_decimals(1000.0 / 3)));
    EXPECT_EQ(shown(LoanSolveMode::principal, loan(0, 0, 1213.28, 1, 120)),
              to_utf8(two_decimals(1213.28 * 120)));
}

// The figures the inputs do not give show 0.00: never inf, nan, "-0.00" or dozens of digits.
TEST(LoanSolving, ImpossibleInputsShowZero) {
    // Two rate cases sit on either side of a boundary: 500 × 120 = 60000 does not even repay the
    // 100000 borrowed, and 1000 × 120 repays 120000 exactly, leaving no interest. The -100 % cases
    // hit the limit per period: -1200 ÷ 12 and -400 × 3 ÷ 12 are both -100. The last case yields a
    // payment just below zero, which must not keep its minus sign once rounded.
    const struct {
        const char* what;
        LoanSolveMode mode;
        LoanInputs inputs;
    } cases[] = {
        {"no period: payment", LoanSolveMode::payment, loan(100000, 8, 0, 1, 0)},
        {"no period: principal", LoanSolveMode::principal, loan(0, 8, 1213.28, 1, 0)},
        {"no period: rate", LoanSolveMode::rate, loan(100000, 8, 1213.28, 1, 0)},
        {"no period, no interest", LoanSolveMode::payment, loan(100000, 0, 0, 1, 0)},
        {"the first state", LoanSolveMode::rate, loan(0, 8, 0, 1, 120)},
        {"a negative principal", LoanSolveMode::rate, loan(-100000, 8, 1213.28, 1, 120)},
        {"a negative payment", LoanSolveMode::rate, loan(100000, 8, -1213.28, 1, 120)},
        {"no principal", LoanSolveMode::rate, loan(0, 8, 1213.28, 1, 120)},
        {"never repaid", LoanSolveMode::rate, loan(100000, 8, 500, 1, 120)},
        {"repaid without interest", LoanSolveMode::rate, loan(120000, 8, 1000, 1, 120)},
        {"-100 % a month", LoanSolveMode::payment, loan(100000, -1200, 0, 1, 120)},
        {"-100 % a quarter", LoanSolveMode::principal, loan(0, -400, 1213.28, 3, 40)},
        {"below -100 %", LoanSolveMode::payment, loan(100000, -5000, 0, 12, 10)},
        {"a payment of nothing", LoanSolveMode::payment, loan(-0.001, 8, 0, 1, 120)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(c.mode, c.inputs), "0.00");
    }
}

// A figure that exists but passes a double, or the cents a double holds, is never shown as 0.00.
TEST(LoanSolving, FiguresTooLargeToHoldAreNone) {
    // The growth cases pass the largest double, about 1.8e308: 99999999 % a year multiplies a debt
    // by about a million, and sixty such years reach about 1e360. Near 1e14 neighbouring doubles
    // are 0.015625 apart, wider than a cent, so a payment of that size has no exact cents although
    // the number itself is finite.
    const struct {
        const char* what;
        LoanSolveMode mode;
        LoanInputs inputs;
    } cases[] = {
        {"growth past a double: payment", LoanSolveMode::payment,
         loan(99999999, 99999999, 0, 1, 600)},
        {"growth past a double: yearly", LoanSolveMode::payment,
         loan(99999999, 99999999, 0, 12, 60)},
        {"growth past a double: principal", LoanSolveMode::principal,
         loan(0, 99999999, 99999999, 1, 600)},
        {"a payment past a double's cents", LoanSolveMode::payment, loan(1e14, 8, 0, 1, 1)},
        {"a rate past a double's cents", LoanSolveMode::rate, loan(0.000001, 0, 99999999, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(c.mode, c.inputs), "none");
    }
    EXPECT_EQ(figure_too_large_message(),
              (UserMessage{u"数值过大，无法精确计算!", u"提醒", MessageIcon::warning}));
}

TEST(LoanSolving, NegativeFiguresKeepTheirSign) {
    // A negative principal mirrors the payment of the positive one. A negative rate above -100 %
    // per period is still a valid input, and its payment falls below the interest-free 3000 ÷ 24 =
    // 125.00.
    EXPECT_EQ(shown(LoanSolveMode::payment, loan(-100000, 8, 0, 1, 120)), "-1213.28");
    EXPECT_EQ(shown(LoanSolveMode::payment, loan(3000, -5, 0, 1, 24)),
              to_utf8(two_decimals(closed_form_payment(3000, -0.05 / 12, 24))));
}

}  // namespace
}  // namespace pw
