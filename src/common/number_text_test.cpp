#include "common/number_text.h"

#include <gtest/gtest.h>

#include "common/money.h"

namespace pw {
namespace {

TEST(MoneyText, ShowsTwoDecimalsAndTheSign) {
    EXPECT_EQ(money_text(0), u"0.00");
    EXPECT_EQ(money_text(-150.5), u"-150.50");
    EXPECT_EQ(money_text(10056), u"10056.00");
    EXPECT_EQ(money_text(0.125), u"0.12");  // 0.125 is exact: round half to even, like printf
    EXPECT_EQ(money_text(2.675), u"2.67");  // just below 2.675 in binary
    EXPECT_EQ(money_text(1e15), u"1000000000000000.00");
}

// An expense of nothing is stored as −0: it reads as nothing, not as a debt. A value that only
// rounds to zero from below keeps the minus printf gives it.
TEST(MoneyText, ZeroOfEitherSignIsPlainZero) {
    EXPECT_EQ(money_text(-0.0), u"0.00");
    EXPECT_EQ(money_text(-0.004), u"-0.00");
    EXPECT_EQ(money_text(0.004), u"0.00");
}

TEST(RateText, ShowsFourDecimals) {
    EXPECT_EQ(rate_text(0.0035), u"0.0035");
    EXPECT_EQ(rate_text(5), u"5.0000");
    EXPECT_EQ(rate_text(0.0035123), u"0.0035");
    EXPECT_EQ(rate_text(-0.0), u"0.0000");
}

TEST(CountText, ShowsWholeNumbers) {
    EXPECT_EQ(count_text(0), u"0");
    EXPECT_EQ(count_text(-400), u"-400");
}

TEST(Round2, AddsHalfACentAndCutsTowardsZero) {
    struct Case {
        double value, expected;
    } const cases[] = {
        {38.2375, 38.24}, {62.585, 62.59}, {56.0, 56.0},    {0.004, 0.0},
        {0.005, 0.01},    {-0.004, 0.0},   {-1.234, -1.22},  // the formula, not symmetric rounding
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(round2(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace pw
