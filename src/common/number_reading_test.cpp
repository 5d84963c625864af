/*
 * Pins down both number readers with tables of input and expected value, covering where a number
 * stops, what counts as no number, and what happens beyond the range.
 */
#include "common/number_reading.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(ReadNumber, TakesTheLongestDecimalPrefix) {
    struct Case {
        std::u16string text;
        double expected;
    } const cases[] = {
        {u"10.25", 10.25}, {u"  3.5abc", 3.5}, {u"-.5", -0.5}, {u"1.2.3", 1.2},    {u"1-2", 1.0},
        {u"+7", 7.0},      {u"1e3", 1000.0},   {u"1e", 1.0},   {u"2.5E-1x", 0.25}, {u"", 0.0},
        {u"abc", 0.0},     {u"-", 0.0},        {u".", 0.0},    {u"inf", 0.0},      {u"nan", 0.0},
        {u"0x1p3", 0.0},   {u"\t\n 42", 42.0}, {u"5.", 5.0},   {u"1e999", 0.0},
    };
    // The loop streams the text as narrow characters, which the ASCII-only cases allow, so that a
    // failure names its row.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(read_number(c.text), c.expected)
            << std::string(c.text.begin(), c.text.end());
    }
}

// Each 32-bit limit is met twice, once exactly and once by a number far beyond it, to tell
// clamping from wrapping.
TEST(ReadInteger, ReadsLikeWcstolAndClampsTo32Bits) {
    struct Case {
        std::u16string text;
        int32_t expected;
    } const cases[] = {
        {u"600000", 600000},
        {u" 42x", 42},
        {u"-17", -17},
        {u"abc", 0},
        {u"", 0},
        {u"+5", 5},
        {u"99999999999", INT32_MAX},
        {u"-99999999999", INT32_MIN},
        {u"2147483647", INT32_MAX},
        {u"-2147483648", INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_integer(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}

}  // namespace
}  // namespace pw
