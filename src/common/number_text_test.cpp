#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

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

// Every amount reads as printf's "%.2f" gives it: exact halves, values just either side of a
// half cent, the largest amounts and beyond, and a spread of amounts of every size.
TEST(MoneyText, ReadsAsPrintfDoesForEveryAmount) {
    const auto printf_text = [](double value) {
        char buffer[400];
        const int length = std::snprintf(buffer, sizeof buffer, "%.2f", value);
        return std::u16string(buffer, buffer + length);
    };
    std::vector<double> values = {0.125,
                                  0.375,
                                  -0.125,
                                  2.5e-3,
                                  1.005,
                                  -1.005,
                                  0.015,
                                  1e-300,
                                  -1e-300,
                                  9.0e16,
                                  9.1e16,
                                  -9.1e16,
                                  1e17,
                                  1.5e300,
                                  -1.5e300,
                                  4503599627370495.5,
                                  92233720368547758.0,
                                  0.995,
                                  99.995,
                                  -99.995};
    for (const double half : {0.125, 0.375, 0.625, 0.875}) {
        for (double whole = 0; whole < 1e15; whole = whole * 10 + 7) {
            values.push_back(whole + half);
            values.push_back(std::nextafter(whole + half, 0.0));
            values.push_back(std::nextafter(whole + half, 1e300));
        }
    }
    uint64_t seed = 20261214;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const double magnitude = std::pow(10.0, static_cast<double>(seed >> 60) - 3);
        const double value = static_cast<double>(seed >> 11) / 9007199254740992.0 * magnitude;
        values.push_back((seed & 1) ? -value : value);
    }
    for (const double value : values)
        ASSERT_EQ(money_text(value), printf_text(value)) << std::hexfloat << value;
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

TEST(CountText, GroupsThousands) {
    const std::pair<long long, std::u16string_view> cases[] = {
        {0, u"0"},          {999, u"999"},           {1000, u"1,000"},
        {65535, u"65,535"}, {123456, u"123,456"},    {-1234, u"-1,234"},
        {-123, u"-123"},    {1234567, u"1,234,567"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(grouped_count_text(value), text) << value;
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
