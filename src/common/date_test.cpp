/*
 * Checks the date functions with fixed calendar examples: text forms, comparison, day counts,
 * month shifts, list ranges and the clock that tests can pin. Expected dates are mostly built with
 * make_date or make_date_time and compared as whole values, so the day of week is checked along
 * with the visible fields. The clock test relies on nested scopes, because a FixedClock gives up
 * its moment when it is destroyed.
 */
#include "common/date.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Narrows unit by unit, which suits the digits and hyphens of a date text but not other
// characters.
std::string to_utf8_for_test(const std::u16string& text) {
    return {text.begin(), text.end()};
}

TEST(DateText, HasNoLeadingZeros) {
    EXPECT_EQ(date_text(make_date(2003, 1, 5)), u"2003-1-5");
    EXPECT_EQ(date_text(make_date(2003, 12, 31)), u"2003-12-31");
}

TEST(DateText, PaddedHasFourYearAndTwoMonthAndDayDigits) {
    EXPECT_EQ(padded_date_text(make_date(2026, 3, 5)), u"2026-03-05");
    EXPECT_EQ(padded_date_text(make_date(2026, 12, 11)), u"2026-12-11");
}

TEST(IsLaterDay, ComparesCalendarDaysOnly) {
    // An afternoon time, so that midnight of the same day would differ if times of day were
    // compared.
    const Date day = make_date_time(2026, 12, 11, 15, 0, 0);
    EXPECT_TRUE(is_later_day(make_date(2026, 12, 12), day));
    EXPECT_TRUE(is_later_day(make_date(2027, 1, 1), day));
    EXPECT_FALSE(is_later_day(make_date(2026, 12, 11), day)) << "the time of day is ignored";
    EXPECT_FALSE(is_later_day(day, make_date(2026, 12, 11)));
    EXPECT_FALSE(is_later_day(Date{}, day)) << "an unknown day is never later";
    EXPECT_TRUE(is_later_day(day, Date{}));
}

// The one clock reads a fixed moment while a FixedClock lives, and the system's time after.
TEST(FixedClock, PinsTheClockUntilItEnds) {
    // One second before February, so moving to the inner clock crosses both a midnight and a
    // month's end.
    const Date pinned = make_date_time(2026, 1, 31, 23, 59, 59);
    {
        FixedClock clock(pinned);
        EXPECT_EQ(local_now(), pinned);
        {
            FixedClock inner(make_date(2026, 2, 1));
            EXPECT_EQ(local_now(), make_date(2026, 2, 1));
        }
        EXPECT_EQ(local_now(), pinned) << "back to the outer clock";
        clock.set(make_date(2026, 2, 1));
        EXPECT_EQ(local_now(), make_date(2026, 2, 1));
    }
    // The real time cannot be predicted, so the test settles for it not being the moment last set.
    const Date now = local_now();
    EXPECT_FALSE(now.year == 2026 && now.month == 2 && now.day == 1 && now.hour == 0 &&
                 now.minute == 0 && now.second == 0 && now.milliseconds == 0)
        << "the system's clock again";
}

TEST(DayDifference, CountsWholeCalendarDaysIgnoringTimeOfDay) {
    // The pairs around midnight lie two seconds apart yet count as a full day. From 31 December
    // 2003 to 1 March 2004 it is 1 + 31 + 29 = 61 days, and the century from 2000 has 100 × 365
    // days plus 25 leap days = 36525.
    struct Case {
        Date from, to;
        int64_t days;
    } const cases[] = {
        {make_date(2003, 1, 1), make_date(2003, 1, 1), 0},
        {make_date(2003, 1, 28), make_date(2003, 2, 4), 7},
        {make_date(2003, 2, 4), make_date(2003, 1, 28), -7},
        {make_date_time(2003, 1, 1, 23, 59, 59), make_date_time(2003, 1, 2, 0, 0, 1), 1},
        {make_date_time(2003, 1, 2, 0, 0, 1), make_date_time(2003, 1, 1, 23, 59, 59), -1},
        {make_date(2003, 12, 31), make_date(2004, 3, 1), 61},  // 2004 is a leap year
        {make_date(2000, 1, 1), make_date(2100, 1, 1), 36525},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(day_difference(c.from, c.to), c.days) << to_utf8_for_test(date_text(c.from));
        // The difference of two day numbers must equal the direct count, whatever the sign.
        EXPECT_EQ(day_number(c.to) - day_number(c.from), c.days) << "day numbers agree";
    }
    EXPECT_EQ(day_number(make_date_time(1970, 1, 1, 23, 59, 59)), 0);
    // 33 years × 365 = 12045, plus the 8 leap days from 1972 to 2000.
    EXPECT_EQ(day_number(make_date(2003, 1, 1)), 12053);
}

TEST(DayDifference, StaysDefinedForImpossibleStoredDates) {
    Date zero_month = make_date(2003, 1, 1);
    // Set afterwards because make_date works out a day of week and needs a real month for it. The
    // date then counts as 1 December 2002, 31 days before 1 January 2003.
    zero_month.month = 0;  // a damaged record: month 0 counts as December of the year before
    EXPECT_EQ(day_difference(zero_month, make_date(2003, 1, 1)), 31);
}

TEST(AddMonths, CarriesYearsAndClampsToTheLastDay) {
    // 31 January plus 3 months must stop at 30 April instead of spilling into May, and the two
    // February cases differ by the leap year. The negative case goes back across a year's start.
    // The comparison includes the day of week, so it has to be recomputed for the new date.
    struct Case {
        Date from;
        int months;
        Date expected;
    } const cases[] = {
        {make_date(2003, 11, 15), 1, make_date(2003, 12, 15)},
        {make_date(2003, 11, 15), 2, make_date(2004, 1, 15)},
        {make_date(2003, 5, 1), 12, make_date(2004, 5, 1)},
        {make_date(2003, 1, 31), 3, make_date(2003, 4, 30)},
        {make_date(2004, 1, 31), 1, make_date(2004, 2, 29)},
        {make_date(2003, 1, 31), 1, make_date(2003, 2, 28)},
        {make_date(2003, 3, 10), -3, make_date(2002, 12, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(add_months(c.from, c.months), c.expected) << to_utf8_for_test(date_text(c.from));
    }
}

TEST(AddMonths, KeepsTheTimeOfDay) {
    // The day is clamped from 31 to 28 here, so the time has to survive that path too.
    const Date moved = add_months(make_date_time(2003, 1, 31, 9, 30, 15), 1);
    EXPECT_EQ(moved, make_date_time(2003, 2, 28, 9, 30, 15));
}

TEST(ListRange, SelectsAllTodayOrThisMonth) {
    // The 2002 dates share the month, and one check the day, with today; they fail unless the year
    // is compared as well.
    const Date today = make_date(2003, 2, 10);
    EXPECT_TRUE(in_list_range(make_date(1999, 7, 7), ListRange::all, today));
    EXPECT_TRUE(in_list_range(make_date_time(2003, 2, 10, 18, 0, 0), ListRange::today, today));
    EXPECT_FALSE(in_list_range(make_date(2003, 2, 11), ListRange::today, today));
    EXPECT_FALSE(in_list_range(make_date(2002, 2, 10), ListRange::today, today));
    EXPECT_TRUE(in_list_range(make_date(2003, 2, 28), ListRange::this_month, today));
    EXPECT_FALSE(in_list_range(make_date(2002, 2, 10), ListRange::this_month, today));
}

// A picked day keeps the time of day the record was shown with, not the picker's.
TEST(DayAtTimeOf, TakesTheDayOfOneAndTheTimeOfTheOther) {
    const Date picked = make_date_time(2026, 2, 28, 0, 0, 0);
    const Date shown = make_date_time(2003, 1, 5, 23, 59, 58);
    // Equality covers the day of week too, so it must be that of the picked day and not of the
    // shown record.
    EXPECT_EQ(day_at_time_of(picked, shown), make_date_time(2026, 2, 28, 23, 59, 58));
}

TEST(MakeDate, FillsTheDayOfWeek) {
    // Sunday pins the start of the numbering at 0; a scheme that counts Sunday as 7 would fail
    // here.
    EXPECT_EQ(make_date(2026, 12, 13).day_of_week, 0);  // a Sunday
    EXPECT_EQ(make_date(2003, 5, 1).day_of_week, 4);    // a Thursday
}

}  // namespace
}  // namespace pw
