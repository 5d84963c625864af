/*
 * Checks that codes, list positions, texts and periods agree with one another, and that values
 * outside the list fall back to one-time.
 */
#include "memos/periodicity.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(Periodicity, EachListedCodeHasItsTextAndPeriod) {
    struct Case {
        uint16_t code;
        std::u16string_view text;
        std::optional<Period> period;
    } cases[] = {
        {10, u"一次性", std::nullopt},        {20, u"每周", Period{.days = 7}},
        {30, u"每两周", Period{.days = 14}},  {40, u"每月", Period{.months = 1}},
        {50, u"每两月", Period{.months = 2}}, {60, u"每季度", Period{.months = 3}},
        {70, u"每半年", Period{.months = 6}}, {80, u"每年", Period{.months = 12}},
    };
    // Stops the test on a mismatch, since the loop uses the row number as an index into
    // kPeriodicityTexts.
    ASSERT_EQ(std::size(cases), kPeriodicityTexts.size());
    for (int position = 0; position < static_cast<int>(std::size(cases)); ++position) {
        const Case& c = cases[position];
        EXPECT_EQ(periodicity_code(position), c.code) << position;
        EXPECT_EQ(periodicity_position(c.code), position) << c.code;
        EXPECT_EQ(kPeriodicityTexts[position], c.text) << c.code;
        EXPECT_EQ(period_of(c.code), c.period) << c.code;
    }
}

TEST(Periodicity, ACodeOutsideTheListDoesNotRepeatAndShowsAsOneTime) {
    // 90 and 100 are multiples of 10 but give positions 8 and 9, past the last, which is 7. 0
    // gives -1, and the others fail the test for a multiple of 10.
    for (uint16_t code : {0, 5, 9, 11, 15, 25, 85, 90, 100, 65535}) {
        EXPECT_EQ(period_of(code), std::nullopt) << code;
        EXPECT_EQ(periodicity_position(code), 0) << code;
    }
}

TEST(Periodicity, APositionOutsideTheListGivesTheOneTimeCode) {
    for (int position : {-1, 8, 100}) EXPECT_EQ(periodicity_code(position), 10) << position;
}

}  // namespace
}  // namespace pw
