/*
 * Tests adding, restoring, changing and deleting memos in a list, with attention to ids, the
 * list's counter, the size limit and the text length. Adding and changing put the next reminder on
 * the start date, while restoring keeps the stored one if it is usable. Several tests hold on to
 * returned pointers while the list changes, so they also rely on memos staying where they are.
 */
#include "memos/memo_list.h"

#include <gtest/gtest.h>

#include "memos/memo_schedule.h"

namespace pw {
namespace {

// Start, end and notice are all different from the defaults, so a field that was not copied shows
// up.
MemoValues weekly_values(std::u16string text = u"交房租") {
    return {.start_date = make_date(2003, 1, 28),
            .end_date = make_date(2003, 3, 31),
            .periodicity = 20,
            .advance_days = 3,
            .text = std::move(text)};
}

void fill(MemoList& memos) {
    while (!memos.full()) add_memo(memos, {.text = u"满"});
}

TEST(AddMemo, AppendsWithTheNextIdAndTheScheduleAtItsStart) {
    MemoList memos;
    // The counter holds the last id given out: the first memo gets 42 and the second 43.
    memos.set_counter(41);
    add_memo(memos, {.text = u"第一"});
    const Memo* memo = add_memo(memos, weekly_values());
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(&*std::next(memos.begin()), memo) << "new memos go at the end";
    EXPECT_EQ(memo->id, 43u);
    EXPECT_EQ(memo->start_date, make_date(2003, 1, 28));
    EXPECT_EQ(memo->end_date, make_date(2003, 3, 31));
    EXPECT_EQ(memo->next_date, make_date(2003, 1, 28));
    EXPECT_EQ(memo->periodicity, 20);
    EXPECT_EQ(memo->advance_days, 3);
    EXPECT_EQ(memo->finished, 0);
    EXPECT_EQ(memo->text, u"交房租");
}

// The same limit is checked on each of the three ways text gets into the list. Lengths 1022, 1023
// and 1024 lie around it, and 0 makes sure that an empty text passes.
TEST(MemoText, IsCutToWhatTheStoredRecordHolds) {
    struct Case {
        size_t typed, kept;
    } cases[] = {{0, 0}, {1022, 1022}, {1023, 1023}, {1024, 1023}, {5000, 1023}};
    for (const Case& c : cases) {
        std::u16string text(c.typed, u'记');
        // A different first unit shows that the cut takes from the end; without it, text cut at
        // the front would look the same.
        if (c.typed > 0) text[0] = u'A';
        MemoList memos;
        Memo* added = add_memo(memos, weekly_values(text));
        EXPECT_EQ(added->text, text.substr(0, c.kept)) << "add " << c.typed;
        update_memo(*added, weekly_values(text));
        EXPECT_EQ(added->text, text.substr(0, c.kept)) << "update " << c.typed;
        Memo stored{.id = 9, .text = text};
        EXPECT_EQ(restore_memo(memos, stored)->text, text.substr(0, c.kept))
            << "restore " << c.typed;
    }
}

TEST(AddMemo, IsRefusedWhenTheListHoldsAllTheFileCanKeep) {
    MemoList memos;
    fill(memos);
    ASSERT_EQ(memos.size(), 65535u);
    // Read while the list is full, to show that neither refused call uses up an id.
    const uint32_t counter = memos.counter();
    EXPECT_EQ(add_memo(memos, weekly_values()), nullptr);
    // Restoring obeys the same limit as adding, even with an id of its own.
    EXPECT_EQ(restore_memo(memos, {.id = 70000}), nullptr);
    EXPECT_EQ(memos.size(), 65535u);
    EXPECT_EQ(memos.counter(), counter);
    delete_memo(memos, &memos.front());
    EXPECT_NE(add_memo(memos, weekly_values()), nullptr) << "room again after a deletion";
}

// The restored memo keeps id 2, although the counter already stands at 5. The counter still moves
// on by one, to 6, so the next new memo gets 7.
TEST(RestoreMemo, KeepsTheStoredIdAndFinishedAndAdvancesTheCounter) {
    MemoList memos;
    memos.set_counter(5);
    const Memo* memo = restore_memo(memos, {.id = 2,
                                            .start_date = make_date(2003, 1, 28),
                                            .end_date = make_date(2003, 3, 31),
                                            .next_date = make_date(2003, 2, 11),
                                            .periodicity = 20,
                                            .advance_days = 3,
                                            .finished = 1,
                                            .text = u"交房租"});
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->id, 2u);
    EXPECT_EQ(memo->finished, 1);
    EXPECT_EQ(memo->next_date, make_date(2003, 2, 11));
    EXPECT_EQ(memos.counter(), 6u);
    EXPECT_EQ(add_memo(memos, {})->id, 7u);
}

TEST(RestoreMemo, TakesTheStartDateForANextDateOutsideTheScheduleOrNoDate) {
    const Date start = make_date(2003, 1, 31), end = make_date(2003, 3, 31);
    // Both impossible dates start as real ones and have their fields overwritten. Field by field
    // they would fall between 31 January and 31 March, so it is their not being real days that
    // sends them back to the start date.
    Date missing_day = make_date(2003, 3, 1);
    missing_day.day = 0;
    Date thirtieth_of_february = make_date(2003, 3, 2);
    thirtieth_of_february.month = 2;
    thirtieth_of_february.day = 30;
    struct Case {
        const char* name;
        // The two cases later in the day show that the limits are whole days: 23:59:59 on the end
        // date is after its midnight but is kept, time included.
        Date stored, kept;
    } cases[] = {
        {"inside", make_date(2003, 2, 28), make_date(2003, 2, 28)},
        {"start date, later in the day", make_date_time(2003, 1, 31, 12, 0, 0),
         make_date_time(2003, 1, 31, 12, 0, 0)},
        {"end date, later in the day", make_date_time(2003, 3, 31, 23, 59, 59),
         make_date_time(2003, 3, 31, 23, 59, 59)},
        {"before the start", make_date(2003, 1, 30), start},
        {"after the end", make_date(2003, 4, 1), start},
        {"day 0", missing_day, start},
        {"30 February", thirtieth_of_february, start},
        {"nothing stored", Date{}, start},
    };
    for (const Case& c : cases) {
        MemoList memos;
        const Memo* memo = restore_memo(memos, {.id = 1,
                                                .start_date = start,
                                                .end_date = end,
                                                .next_date = c.stored,
                                                .periodicity = 40});
        EXPECT_EQ(memo->next_date, c.kept) << c.name;
    }
}

// The new start date differs from the old one, so the next reminder must follow the new values.
// The id and the counter stay at 1, as a change is not a new memo.
TEST(UpdateMemo, ReplacesTheValuesAndRestartsTheSchedule) {
    MemoList memos;
    Memo* memo = add_memo(memos, weekly_values());
    acknowledge_reminder(*memo);
    // Set by hand, so the memo is finished whatever the acknowledgement did, and the update has a
    // mark to clear.
    memo->finished = 1;
    update_memo(*memo, {.start_date = make_date(2004, 2, 29),
                        .end_date = make_date(2005, 2, 28),
                        .periodicity = 80,
                        .advance_days = 7,
                        .text = u"生日"});
    EXPECT_EQ(memo->id, 1u);
    EXPECT_EQ(memo->start_date, make_date(2004, 2, 29));
    EXPECT_EQ(memo->end_date, make_date(2005, 2, 28));
    EXPECT_EQ(memo->next_date, make_date(2004, 2, 29));
    EXPECT_EQ(memo->periodicity, 80);
    EXPECT_EQ(memo->advance_days, 7);
    EXPECT_EQ(memo->finished, 0);
    EXPECT_EQ(memo->text, u"生日");
    EXPECT_EQ(memos.size(), 1u);
    EXPECT_EQ(memos.counter(), 1u);
}

// A memo is recognised by its address: a copy with the same id and text is not removed, and
// neither is null.
TEST(DeleteMemo, RemovesOnlyAMemoOfTheList) {
    MemoList memos;
    Memo* first = add_memo(memos, {.text = u"一"});
    Memo* second = add_memo(memos, {.text = u"二"});
    add_memo(memos, {.text = u"三"});

    const Memo stranger{.id = second->id, .text = u"二"};  // same id, not in the list
    EXPECT_FALSE(delete_memo(memos, &stranger));
    EXPECT_FALSE(delete_memo(memos, nullptr));
    EXPECT_EQ(memos.size(), 3u);

    EXPECT_TRUE(delete_memo(memos, second));
    std::vector<std::u16string> texts;
    for (const Memo& memo : memos) texts.push_back(memo.text);
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"一", u"三"}));
    EXPECT_EQ(memos.find(2), nullptr);
    // The first memo is found at the same address after its neighbour is gone.
    EXPECT_EQ(memos.find(1), first);
    // Three ids were given out, and the removal did not turn the counter back, so the next is 4
    // and not the freed 2.
    EXPECT_EQ(add_memo(memos, {})->id, 4u) << "ids are not reused";
}

}  // namespace
}  // namespace pw
