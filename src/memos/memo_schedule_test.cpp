/*
 * Pins down how acknowledgement moves a memo's next reminder, when it finishes the memo and which
 * fields it leaves alone. Tables acknowledge one memo repeatedly, so an expected date builds on
 * the one before it, while single cases cover the time of day, one-time memos and unknown codes.
 * The last test calls next_reminder_date directly to show which date a step starts from.
 */
#include "memos/memo_schedule.h"

#include <gtest/gtest.h>

#include <vector>

#include "memos/memo_due.h"

namespace pw {
namespace {

// The next date starts equal to the start date, as if no reminder had been acknowledged yet. A
// test that needs a memo further along overwrites next_date afterwards.
Memo memo_of(uint16_t periodicity, Date start, Date end) {
    return {.id = 1,
            .start_date = start,
            .end_date = end,
            .next_date = start,
            .periodicity = periodicity,
            .advance_days = 3};
}

// One acknowledgement is not enough to show drift. From 31 January 2004 the first step gives 29
// February either way, but stepping on from that day would give 29 March instead of 31 March.
TEST(AcknowledgeReminder, MovesARepeatingMemoOnePeriodAtATime) {
    struct Case {
        const char* name;
        uint16_t periodicity;
        Date start;
        std::vector<Date> next;  // after each acknowledgement
    } cases[] = {
        {"weekly", 20, make_date(2003, 1, 28), {make_date(2003, 2, 4), make_date(2003, 2, 11)}},
        {"weekly into a leap day",
         20,
         make_date(2004, 2, 22),
         {make_date(2004, 2, 29), make_date(2004, 3, 7)}},
        {"every two weeks over the year's end",
         30,
         make_date(2003, 12, 25),
         {make_date(2004, 1, 8), make_date(2004, 1, 22)}},
        {"monthly", 40, make_date(2003, 11, 15), {make_date(2003, 12, 15), make_date(2004, 1, 15)}},
        {"monthly from 31 January, leap year",
         40,
         make_date(2004, 1, 31),
         {make_date(2004, 2, 29), make_date(2004, 3, 31), make_date(2004, 4, 30),
          make_date(2004, 5, 31)}},
        {"monthly from 31 January, common year",
         40,
         make_date(2003, 1, 31),
         {make_date(2003, 2, 28), make_date(2003, 3, 31)}},
        {"every two months",
         50,
         make_date(2003, 12, 31),
         {make_date(2004, 2, 29), make_date(2004, 4, 30), make_date(2004, 6, 30),
          make_date(2004, 8, 31)}},
        {"quarterly",
         60,
         make_date(2003, 11, 30),
         {make_date(2004, 2, 29), make_date(2004, 5, 30), make_date(2004, 8, 30)}},
        {"half-yearly",
         70,
         make_date(2003, 8, 31),
         {make_date(2004, 2, 29), make_date(2004, 8, 31)}},
        {"yearly", 80, make_date(2003, 5, 1), {make_date(2004, 5, 1), make_date(2005, 5, 1)}},
        {"yearly from 29 February",
         80,
         make_date(2004, 2, 29),
         {make_date(2005, 2, 28), make_date(2006, 2, 28), make_date(2007, 2, 28),
          make_date(2008, 2, 29)}},
    };
    for (const Case& c : cases) {
        // An end date in 2099 lies beyond the dates in the table, so finished stays 0 and the rows
        // test the date steps alone.
        Memo memo = memo_of(c.periodicity, c.start, make_date(2099, 12, 31));
        for (size_t i = 0; i < c.next.size(); ++i) {
            acknowledge_reminder(memo);
            EXPECT_EQ(memo.next_date, c.next[i]) << c.name << ", acknowledgement " << i + 1;
            EXPECT_EQ(memo.finished, 0) << c.name;
        }
        // The start date must survive, since later monthly steps take their day from it.
        EXPECT_EQ(memo.start_date, c.start) << c.name;
        EXPECT_EQ(memo.end_date, make_date(2099, 12, 31)) << c.name;
    }
}

// Day steps and month steps go through different functions, so one memo of each kind checks that
// hours, minutes and seconds are carried over. The monthly one is also clamped, from the 31st to
// the 28th.
TEST(AcknowledgeReminder, KeepsTheTimeOfDay) {
    Memo weekly = memo_of(20, make_date_time(2003, 1, 28, 9, 30, 0), make_date(2003, 12, 31));
    acknowledge_reminder(weekly);
    EXPECT_EQ(weekly.next_date, make_date_time(2003, 2, 4, 9, 30, 0));
    Memo monthly = memo_of(40, make_date_time(2003, 1, 31, 18, 5, 7), make_date(2003, 12, 31));
    acknowledge_reminder(monthly);
    EXPECT_EQ(monthly.next_date, make_date_time(2003, 2, 28, 18, 5, 7));
}

TEST(AcknowledgeReminder, FinishesAOneTimeMemoOnItsStartDate) {
    Memo memo = memo_of(10, make_date(2003, 5, 1), make_date(2003, 9, 1));
    acknowledge_reminder(memo);
    EXPECT_EQ(memo.next_date, make_date(2003, 5, 1));
    EXPECT_EQ(memo.end_date, make_date(2003, 5, 1));
    EXPECT_EQ(memo.finished, 1);
    // The days around the start date are where a one-time memo would be expected to be due, so
    // they show that finishing it silences it.
    for (Date today : {make_date(2003, 4, 30), make_date(2003, 5, 1), make_date(2003, 5, 2)})
        EXPECT_FALSE(is_memo_due(memo, today)) << today.day;
}

// The last date in a row must finish the memo and the earlier ones must leave it open. Landing on
// the end date counts: 15 January against 15 January is a difference of 0, which is enough.
TEST(AcknowledgeReminder, FinishesARepeatingMemoWhenTheNextReminderReachesTheEnd) {
    struct Case {
        const char* name;
        uint16_t periodicity;
        Date start, end;
        std::vector<Date> next;  // the last acknowledgement finishes it
    } cases[] = {
        {"weekly landing on the end date",
         20,
         make_date(2003, 1, 1),
         make_date(2003, 1, 15),
         {make_date(2003, 1, 8), make_date(2003, 1, 15)}},
        {"monthly passing the end date",
         40,
         make_date(2003, 11, 15),
         make_date(2003, 12, 20),
         {make_date(2003, 12, 15), make_date(2004, 1, 15)}},
        {"yearly past an end date before the start",
         80,
         make_date(2003, 5, 1),
         make_date(2003, 1, 1),
         {make_date(2004, 5, 1)}},
    };
    // An end date before the start finishes the memo at its first acknowledgement: 1 May 2004 is
    // already past 1 January 2003.
    for (const Case& c : cases) {
        Memo memo = memo_of(c.periodicity, c.start, c.end);
        for (size_t i = 0; i < c.next.size(); ++i) {
            acknowledge_reminder(memo);
            EXPECT_EQ(memo.next_date, c.next[i]) << c.name << ", acknowledgement " << i + 1;
            EXPECT_EQ(memo.finished, i + 1 == c.next.size() ? 1 : 0) << c.name << ", " << i + 1;
        }
        EXPECT_EQ(memo.end_date, c.end) << c.name << ": a repeating memo keeps its end date";
    }
}

TEST(AcknowledgeReminder, EndsAMemoWithAnUnknownPeriodicityLikeAOneTimeMemo) {
    // The codes miss the list in different ways: 0 gives position -1, 90 gives position 8, one
    // past the last, and 15 and 65535 are no multiples of 10.
    for (uint16_t code : {0, 15, 90, 65535}) {
        Memo memo = memo_of(code, make_date(2003, 5, 1), make_date(2003, 9, 1));
        // Moving the next date off the start date proves that acknowledgement brings it back,
        // rather than leaving it where it was.
        memo.next_date = make_date(2003, 6, 1);
        acknowledge_reminder(memo);
        EXPECT_EQ(memo.next_date, make_date(2003, 5, 1)) << code;
        EXPECT_EQ(memo.end_date, make_date(2003, 5, 1)) << code;
        EXPECT_EQ(memo.finished, 1) << code;
        EXPECT_EQ(memo.periodicity, code) << "the stored code is left as it is";
        EXPECT_FALSE(is_memo_due(memo, make_date(2003, 5, 2))) << code;
    }
}

TEST(NextReminderDate, StepsMonthsFromTheStartDayNotFromTheNextDate) {
    // A next date already clamped to 30 April steps to 31 May, the start date's day.
    Memo memo = memo_of(40, make_date(2003, 1, 31), make_date(2003, 12, 31));
    memo.next_date = make_date(2003, 4, 30);
    EXPECT_EQ(next_reminder_date(memo), make_date(2003, 5, 31));
    // The same memo made weekly: 30 April plus 7 days is 7 May, and the start date's day, 31,
    // plays no part.
    memo.periodicity = 20;
    EXPECT_EQ(next_reminder_date(memo), make_date(2003, 5, 7)) << "days step from the next date";
    EXPECT_EQ(memo.next_date, make_date(2003, 4, 30)) << "only computed, not stored";
}

}  // namespace
}  // namespace pw
