/*
 * Tests when a memo counts as due, whether a list has such a memo, and whether a reminder falls in
 * the current month. The single-memo tests build records directly, so that the next reminder can
 * lie anywhere; the list test goes through add_memo, which puts it on the start date. Nearly all
 * dates are placed around one fixed day, so the distances can be worked out by hand.
 */
#include "memos/memo_due.h"

#include <gtest/gtest.h>

#include "memos/memo_list.h"

namespace pw {
namespace {

// Today is 15 June 2003 for every case.
const Date kToday = make_date(2003, 6, 15);

// The cases come in pairs on either side of a limit: 3 and 4 days ahead with 3 days' notice, 30
// and 31 days past. Leaving the schedule matters only for reminders still ahead; the ones that
// passed yesterday are due before the start and after the end alike.
TEST(IsMemoDue, FollowsTheAdvanceNoticeAndTheThirtyDaysAfter) {
    struct Case {
        const char* name;
        Date start, end, next;
        uint16_t advance_days;
        bool due;
    } cases[] = {
        {"3 days ahead with 3 days' notice", make_date(2003, 1, 1), make_date(2003, 12, 31),
         make_date(2003, 6, 18), 3, true},
        {"4 days ahead with 3 days' notice", make_date(2003, 1, 1), make_date(2003, 12, 31),
         make_date(2003, 6, 19), 3, false},
        {"today with no notice", make_date(2003, 1, 1), make_date(2003, 12, 31), kToday, 0, true},
        {"tomorrow with no notice", make_date(2003, 1, 1), make_date(2003, 12, 31),
         make_date(2003, 6, 16), 0, false},
        {"on the start date, 2 days ahead", make_date(2003, 6, 17), make_date(2003, 12, 31),
         make_date(2003, 6, 17), 3, true},
        {"on the end date, today", make_date(2003, 1, 1), kToday, kToday, 3, true},
        {"ahead but after the end date", make_date(2003, 1, 1), make_date(2003, 6, 16),
         make_date(2003, 6, 17), 3, false},
        {"ahead with an end date before the start", make_date(2003, 6, 17), make_date(2003, 6, 1),
         make_date(2003, 6, 17), 3, false},
        {"ahead but before the start date", make_date(2003, 6, 18), make_date(2003, 12, 31),
         make_date(2003, 6, 17), 3, false},
        {"yesterday", make_date(2003, 1, 1), make_date(2003, 12, 31), make_date(2003, 6, 14), 3,
         true},
        {"yesterday, after the end date", make_date(2003, 1, 1), make_date(2003, 1, 31),
         make_date(2003, 6, 14), 3, true},
        {"yesterday, before the start date", make_date(2003, 12, 1), make_date(2003, 12, 31),
         make_date(2003, 6, 14), 0, true},
        {"30 days ago", make_date(2003, 1, 1), make_date(2003, 12, 31), make_date(2003, 5, 16), 3,
         true},
        {"31 days ago", make_date(2003, 1, 1), make_date(2003, 12, 31), make_date(2003, 5, 15), 3,
         false},
        {"31 days ago with a long notice", make_date(2003, 1, 1), make_date(2003, 12, 31),
         make_date(2003, 5, 15), 65535, false},
        {"a year ahead with the longest notice", make_date(2003, 1, 1), make_date(2004, 12, 31),
         make_date(2004, 6, 15), 65535, true},
    };
    for (const Case& c : cases) {
        // The next reminder is set by hand, which allows dates outside the schedule. The largest
        // notice, 65535, must not stretch the 30 days after a reminder, yet it must cover the 366
        // days to 15 June 2004.
        const Memo memo{.start_date = c.start,
                        .end_date = c.end,
                        .next_date = c.next,
                        .periodicity = 20,
                        .advance_days = c.advance_days};
        EXPECT_EQ(is_memo_due(memo, kToday), c.due) << c.name;
    }
}

// Today, yesterday and two days ahead would each be due with this schedule and 3 days' notice, so
// only the finished mark can make the answer false.
TEST(IsMemoDue, AFinishedMemoIsNeverDue) {
    for (Date next : {kToday, make_date(2003, 6, 14), make_date(2003, 6, 17)}) {
        const Memo memo{.start_date = make_date(2003, 1, 1),
                        .end_date = make_date(2003, 12, 31),
                        .next_date = next,
                        .periodicity = 20,
                        .advance_days = 3,
                        .finished = 1};
        EXPECT_FALSE(is_memo_due(memo, kToday)) << next.day;
    }
}

// By the clock, the end date at midnight comes before the start and the next reminder at 23:00.
// All three fall on 18 June, so the reminder still counts as within the schedule.
TEST(IsMemoDue, ComparesCalendarDaysOnly) {
    const Memo memo{.start_date = make_date_time(2003, 6, 18, 23, 0, 0),
                    .end_date = make_date(2003, 6, 18),
                    .next_date = make_date_time(2003, 6, 18, 23, 0, 0),
                    .periodicity = 10,
                    .advance_days = 3};
    EXPECT_TRUE(is_memo_due(memo, make_date_time(2003, 6, 15, 1, 0, 0)))
        << "3 calendar days ahead, though 3 days and 22 hours";
    EXPECT_FALSE(is_memo_due(memo, make_date_time(2003, 6, 14, 23, 30, 0)))
        << "4 calendar days ahead, though 3 days and 23.5 hours";
    // By the clock only 29 days and 1 hour have passed, but the calendar difference is -30, the
    // last day that is still due.
    EXPECT_TRUE(is_memo_due(memo, make_date_time(2003, 7, 18, 0, 0, 0))) << "30 days after";
}

TEST(AnyMemoDue, IsTrueWhenAtLeastOneMemoIsDue) {
    MemoList memos;
    EXPECT_FALSE(any_memo_due(memos, kToday));
    // The next reminder becomes 20 June, 5 days ahead of today and so beyond the 3 days' notice.
    add_memo(memos, {.start_date = make_date(2003, 6, 20),
                     .end_date = make_date(2003, 12, 31),
                     .periodicity = 20,
                     .advance_days = 3});
    Memo* finished = add_memo(memos, {.start_date = make_date(2003, 6, 14),
                                      .end_date = make_date(2003, 6, 14),
                                      .periodicity = 10});
    // Set after adding, since add_memo always stores a memo as not finished. Without the mark,
    // this reminder of yesterday would be due.
    finished->finished = 1;
    EXPECT_FALSE(any_memo_due(memos, kToday));
    // Passed 5 days ago and not finished, so this memo alone turns the answer to true.
    add_memo(memos, {.start_date = make_date(2003, 6, 10),
                     .end_date = make_date(2003, 6, 10),
                     .periodicity = 10});
    EXPECT_TRUE(any_memo_due(memos, kToday));
    EXPECT_TRUE(any_memo_due(memos, make_date(2003, 6, 17))) << "the first memo, 3 days ahead";
}

// Both ends of June count, whether before or after today. The days just outside it do not, nor
// does 15 June of another year, which shows that the year is compared as well as the month.
TEST(MemoInMonth, LooksAtTheNextReminderInTodaysYearAndMonth) {
    struct Case {
        Date next;
        bool in_month;
    } cases[] = {
        {make_date(2003, 6, 1), true},   {make_date(2003, 6, 30), true},
        {make_date(2003, 5, 31), false}, {make_date(2003, 7, 1), false},
        {make_date(2002, 6, 15), false}, {make_date(2004, 6, 15), false},
    };
    for (const Case& c : cases) {
        // Finished and outside its schedule: only the next reminder's month counts.
        const Memo memo{.start_date = make_date(2002, 1, 1),
                        .end_date = make_date(2002, 1, 1),
                        .next_date = c.next,
                        .periodicity = 40,
                        .finished = 1};
        EXPECT_EQ(memo_in_month(memo, kToday), c.in_month) << c.next.year << "-" << c.next.month;
    }
}

}  // namespace
}  // namespace pw
