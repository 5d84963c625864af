#include "undo/change_step.h"

#include <gtest/gtest.h>
#include <xxhash.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "accounts/accounts.h"
#include "household/categories.h"
#include "memos/memo_list.h"
#include "store/data_file.h"
#include "store/file_layout.h"
#include "store/journal_operations.h"
#include "store/password.h"
#include "testing/data_file_builder.h"

namespace pw {
namespace {

using namespace pw::testing;

constexpr int kTransactions = 5;

FixtureTransaction entry(uint32_t id, uint16_t year, double amount, const std::u16string& note) {
    return {.id = id,
            .date = {.year = year, .month = 3, .day = 1, .hour = 0, .minute = 0, .second = 0},
            .account = 1,
            .category = 13,
            .amount = amount,
            .kind = 2,
            .note = note};
}

DataFileFixture book_of(std::vector<FixtureTransaction> entries) {
    DataFileFixture f;
    f.next_ids = {0, 40, 0, 0, 2, static_cast<uint32_t>(10 + entries.size()), 3};
    f.tables[1] = {category_record(0, 13, u"生活费")};
    f.tables[4] = {account_record({.id = 1, .name = u"现金", .kind = 1})};
    for (const FixtureTransaction& e : entries)
        f.tables[kTransactions].push_back(transaction_record(e));
    f.memos = {
        {.id = 2, .start_date = {2026, 1, 1}, .end_date = {2026, 12, 31}, .text = u"交房租"}};
    return f;
}

// A journal of two meals, the same with lunch put between them, and with lunch changed.
class ChangeStepTest : public ::testing::Test {
  protected:
    const Bytes two =
        build_data_file(book_of({entry(1, 2020, -10, u"早饭"), entry(3, 2024, -30, u"晚饭")}));
    const Bytes three =
        build_data_file(book_of({entry(1, 2020, -10, u"早饭"), entry(2, 2022, -20, u"午饭"),
                                 entry(3, 2024, -30, u"晚饭")}));
    const Bytes changed =
        build_data_file(book_of({entry(1, 2020, -10, u"早饭"), entry(2, 2022, -25.5, u"午饭"),
                                 entry(3, 2024, -30, u"晚饭")}));
    // The first and last meals changed, lunch between them as it was.
    const Bytes both_ends =
        build_data_file(book_of({entry(1, 2020, -12, u"早饭"), entry(2, 2022, -20, u"午饭"),
                                 entry(3, 2024, -33, u"晚饭")}));
};

// Files built from the documented layout: an entry put between two others, one taken out from
// between them, one changed in place, two far apart changed at once (as a sale changed again
// changes the realised profit of a later one), a memo's text grown. Back gives the file before
// (counters aside), forth the file after.
TEST_F(ChangeStepTest, GoesBackAndForthBetweenFilesOfTheLayout) {
    DataFileFixture longer_memo = book_of({entry(1, 2020, -10, u"早饭")});
    longer_memo.memos[0].text = u"交房租，带上钥匙";
    const Bytes memo_before = build_data_file(book_of({entry(1, 2020, -10, u"早饭")}));
    const Bytes memo_after = build_data_file(longer_memo);
    const std::pair<const Bytes*, const Bytes*> cases[] = {{&two, &three},
                                                           {&three, &two},
                                                           {&three, &changed},
                                                           {&three, &both_ends},
                                                           {&memo_before, &memo_after}};
    for (const auto& [before, after] : cases) {
        const std::optional<ChangeStep> step = make_step(*before, *after);
        ASSERT_TRUE(step);
        EXPECT_EQ(step_back(*step, *after), with_counters_of(*before, *after));
        EXPECT_EQ(step_forward(*step, *before), with_counters_of(*after, *before));
    }
}

// A record put in, taken out or changed is the whole change of its table, in whole records: the
// records before and after it are kept, not carried, so a step over a large journal stays small.
TEST_F(ChangeStepTest, KeepsWholeRecordsBeforeAndAfterTheChange) {
    const Bytes lunch = transaction_record(entry(2, 2022, -20, u"午饭"));
    struct Case {
        const Bytes* before;
        const Bytes* after;
        Bytes old_bytes, new_bytes;
    };
    const Case cases[] = {
        {&two, &three, {}, lunch},
        {&three, &two, lunch, {}},
        {&three, &changed, lunch, transaction_record(entry(2, 2022, -25.5, u"午饭"))},
    };
    for (const Case& c : cases) {
        const std::optional<ChangeStep> step = make_step(*c.before, *c.after);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->changes.front().part, kHeaderPart) << "the header goes whole";
        const auto journal =
            std::find_if(step->changes.begin(), step->changes.end(),
                         [](const PartChange& change) { return change.part == 1 + kTransactions; });
        ASSERT_NE(journal, step->changes.end());
        EXPECT_EQ(journal->prefix, layout::kRecordSizes[kTransactions]);
        EXPECT_EQ(journal->suffix, layout::kRecordSizes[kTransactions]);
        EXPECT_EQ(journal->old_bytes, c.old_bytes);
        EXPECT_EQ(journal->new_bytes, c.new_bytes);
    }
}

// A table changed in two places keeps the two changed records apart and not the one between
// them; a change that also moves records (one put in) keeps the whole middle.
TEST_F(ChangeStepTest, KeepsOnlyTheChangedRecordsOfATableChangedInTwoPlaces) {
    const auto journal_of = [](const ChangeStep& step) {
        std::vector<PartChange> runs;
        std::ranges::copy_if(step.changes, std::back_inserter(runs),
                             [](const PartChange& c) { return c.part == 1 + kTransactions; });
        return runs;
    };
    const uint32_t record = layout::kRecordSizes[kTransactions];
    const std::optional<ChangeStep> step = make_step(three, both_ends);
    ASSERT_TRUE(step);
    const std::vector<PartChange> runs = journal_of(*step);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].prefix, 0u);
    EXPECT_EQ(runs[0].suffix, 2 * record);
    EXPECT_EQ(runs[0].new_bytes, transaction_record(entry(1, 2020, -12, u"早饭")));
    EXPECT_EQ(runs[1].prefix, 2 * record);
    EXPECT_EQ(runs[1].suffix, 0u);
    EXPECT_EQ(runs[1].old_bytes, transaction_record(entry(3, 2024, -30, u"晚饭")));

    const std::optional<ChangeStep> grown = make_step(two, both_ends);
    ASSERT_TRUE(grown);
    ASSERT_EQ(journal_of(*grown).size(), 1u);
    EXPECT_EQ(journal_of(*grown)[0].new_bytes.size(), 3 * record);
    EXPECT_EQ(step_back(*grown, both_ends), with_counters_of(two, both_ends));
}

// A load renews every journal record's stamp, so the first save of a run rewrites them all: the
// step keeps only the record the user changed, and going back gives it with its stamp of before
// while the others keep the stamps of now, which the fingerprint leaves out.
TEST_F(ChangeStepTest, LeavesOutTheStampsALoadRenewed) {
    const auto stamped = [](FixtureTransaction e) {
        e.stamp = {.year = 2026, .month = 12, .day = 15, .hour = 8, .minute = 1, .second = 2};
        return e;
    };
    const Bytes loaded_and_changed = build_data_file(
        book_of({stamped(entry(1, 2020, -10, u"早饭")), stamped(entry(2, 2022, -25.5, u"午饭")),
                 stamped(entry(3, 2024, -30, u"晚饭"))}));
    const std::optional<ChangeStep> step = make_step(three, loaded_and_changed);
    ASSERT_TRUE(step);
    ASSERT_EQ(step->changes.size(), 2u) << "the header and one run";
    EXPECT_EQ(step->changes[1].old_bytes, transaction_record(entry(2, 2022, -20, u"午饭")));
    EXPECT_EQ(step->changes[1].new_bytes,
              transaction_record(stamped(entry(2, 2022, -25.5, u"午饭"))));

    const Bytes expected_back = build_data_file(
        book_of({stamped(entry(1, 2020, -10, u"早饭")), entry(2, 2022, -20, u"午饭"),
                 stamped(entry(3, 2024, -30, u"晚饭"))}));
    EXPECT_EQ(step_back(*step, loaded_and_changed), with_counters_of(expected_back, three));
    EXPECT_EQ(fingerprint_of(expected_back), fingerprint_of(three));
    EXPECT_EQ(step_forward(*step, three),
              with_counters_of(build_data_file(book_of({entry(1, 2020, -10, u"早饭"),
                                                        stamped(entry(2, 2022, -25.5, u"午饭")),
                                                        entry(3, 2024, -30, u"晚饭")})),
                               three));
}

// An undo after other saves: the day of save differs, the counters went on; back still gives the
// records before, and no counter goes back.
TEST_F(ChangeStepTest, GoesBackFromTheSameRecordsSavedAgainWithHigherCounters) {
    const std::optional<ChangeStep> step = make_step(two, three);
    ASSERT_TRUE(step);
    Bytes saved_again = three;
    set_u16_at(saved_again, layout::kSavedAtOffset, 2030);
    set_u32_at(saved_again, id_counter_offset(kTransactions), 99);
    const std::optional<std::vector<uint8_t>> back = step_back(*step, saved_again);
    ASSERT_TRUE(back);
    EXPECT_EQ(u32_at(*back, id_counter_offset(kTransactions)), 99u);
    EXPECT_EQ(u16_at(*back, layout::kSavedAtOffset), u16_at(two, layout::kSavedAtOffset));
    EXPECT_EQ(*back, with_counters_of(two, saved_again));
}

// A step applies only to the file it was made on: another record, another text, or a file not
// laid out as the saver writes it is refused.
TEST_F(ChangeStepTest, RefusesAFileItWasNotMadeOn) {
    const std::optional<ChangeStep> step = make_step(two, three);
    ASSERT_TRUE(step);
    Bytes other_amount = three;
    const size_t first_entry = layout::kHeaderSize + u32_at(three, layout::kDescriptorsOffset +
                                                                       layout::kDescriptorSize * 5);
    set_u32_at(other_amount, first_entry + layout::transaction::kAmount + 4, 0x40000000);
    Bytes other_memo = three;
    other_memo[other_memo.size() - 2] ^= 1;
    Bytes foreign = three;
    set_u16_at(foreign, layout::kHeaderSizeOffset, 200);
    Bytes texts_elsewhere = three;
    set_u32_at(texts_elsewhere, layout::kMemoTextOffsetOffset,
               u32_at(three, layout::kMemoTextOffsetOffset) + 2);
    for (const Bytes* wrong :
         std::initializer_list<const Bytes*>{&other_amount, &other_memo, &foreign, &two}) {
        EXPECT_FALSE(step_back(*step, *wrong));
    }
    EXPECT_FALSE(step_forward(*step, three)) << "forth from the file after";
    EXPECT_FALSE(make_step(foreign, three));
    EXPECT_FALSE(make_step(two, texts_elsewhere)) << "the memo texts must follow the tables";
}

// The fingerprint is XXH3-128 of the file with its day of save and id counters zeroed, in the
// canonical byte order; any other byte changes it.
TEST_F(ChangeStepTest, FingerprintsTheFileButItsDayOfSaveAndCounters) {
    Bytes zeroed = three;
    for (size_t at = 0; at < layout::kDateSize; ++at) zeroed[layout::kSavedAtOffset + at] = 0;
    for (int table = 0; table < layout::kTableCount; ++table)
        set_u32_at(zeroed, id_counter_offset(table), 0);
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits(zeroed.data(), zeroed.size()));
    const Fingerprint expected = std::to_array(canonical.digest);
    EXPECT_EQ(fingerprint_of(three), expected);

    Bytes saved_later = three;
    set_u16_at(saved_later, layout::kSavedAtOffset, 2031);
    set_u32_at(saved_later, id_counter_offset(kTransactions), 77);
    EXPECT_EQ(fingerprint_of(saved_later), expected);
    for (const size_t at :
         {size_t{layout::kHeaderSizeOffset}, size_t{layout::kHeaderSize} + 5, three.size() - 1}) {
        Bytes other = three;
        other[at] ^= 0x40;
        EXPECT_NE(fingerprint_of(other), expected) << at;
    }
}

// One entry of a long journal changed, wherever it lies: at either end, on either side of the
// blocks the comparison takes at a time, in the middle; with every stamp renewed or none. The
// step holds that record alone, and goes back and forth exactly.
TEST(ChangeStep, FindsOneChangedRecordAnywhereInALongJournal) {
    constexpr size_t kEntries = 300;
    Store store;
    Account* cash = add_account(store.accounts, {.name = u"现金", .kind = 1});
    for (size_t i = 0; i < kEntries; ++i)
        journal_add_entry(store.journal, {.date = make_date(2000 + static_cast<int>(i) / 30, 1, 1),
                                          .account = cash,
                                          .amount = -1.0 - static_cast<double>(i)});
    const Bytes before = encode_data_file(store, make_date(2026, 12, 1));
    const size_t journal_at =
        layout::kHeaderSize + u32_at(before, layout::kDescriptorsOffset +
                                                 layout::kDescriptorSize * kTransactions);
    const size_t record = layout::kRecordSizes[kTransactions];
    for (const bool renewed : {false, true}) {
        for (const size_t position : {size_t{0}, size_t{18}, size_t{19}, size_t{20}, size_t{150},
                                      size_t{279}, size_t{280}, kEntries - 1}) {
            SCOPED_TRACE(::testing::Message() << position << (renewed ? " renewed" : ""));
            Bytes after = before;
            const size_t changed = journal_at + position * record;
            after[changed + layout::transaction::kNote] ^= 0x21;
            for (size_t at = journal_at; renewed && at < journal_at + kEntries * record; at += record)
                set_u16_at(after, at + layout::transaction::kStamp, 2031);
            const std::optional<ChangeStep> step = make_step(before, after);
            ASSERT_TRUE(step);
            ASSERT_EQ(step->changes.size(), 2u);
            EXPECT_EQ(step->changes[1].prefix, position * record);
            EXPECT_EQ(step->changes[1].old_bytes,
                      Bytes(before.begin() + changed, before.begin() + changed + record));
            EXPECT_EQ(step->changes[1].new_bytes,
                      Bytes(after.begin() + changed, after.begin() + changed + record));
            // Each way the one record changes, and the others stay as they are.
            const auto with_record_of = [&](Bytes file, const Bytes& from) {
                std::copy_n(from.begin() + changed, record, file.begin() + changed);
                return file;
            };
            EXPECT_EQ(step_forward(*step, before), with_record_of(before, after));
            EXPECT_EQ(step_back(*step, after), with_record_of(after, before));
        }
    }
}

// Files of our own writer, one kind of change each: the step takes each back and forth.
TEST(ChangeStep, TakesBackEveryKindOfChangeOfTheWriter) {
    struct Case {
        const char* what;
        std::function<void(Store&)> change;
    };
    const Case cases[] = {
        {"new entry",
         [](Store& s) {
             journal_add_entry(s.journal, {.date = make_date(2021, 5, 5),
                                           .account = &s.accounts.front(),
                                           .amount = -8,
                                           .kind = 2,
                                           .note = u"面包"});
         }},
        {"deleted entry", [](Store& s) { journal_remove(s.journal, &*s.journal.begin()); }},
        {"new account", [](Store& s) { add_account(s.accounts, {.name = u"工资卡", .kind = 2}); }},
        {"renamed category", [](Store& s) { find_category(s.categories, 14)->name = u"吃饭"; }},
        {"new memo",
         [](Store& s) {
             add_memo(s.memos, {.start_date = make_date(2026, 1, 1),
                                .end_date = make_date(2026, 2, 1),
                                .text = u"体检"});
         }},
        {"password", [](Store& s) { s.password_check = make_password_verifier(u"1234"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store store;
        create_default_categories(store.categories);
        Account* cash = add_account(store.accounts, {.name = u"现金", .kind = 1});
        for (int year = 2000; year < 2010; ++year)
            journal_add_entry(
                store.journal,
                {.date = make_date(year, 1, 1), .account = cash, .amount = -1.5 * year});
        const std::vector<uint8_t> before = encode_data_file(store, make_date(2026, 12, 1));
        c.change(store);
        const std::vector<uint8_t> after = encode_data_file(store, make_date(2026, 12, 2));
        ASSERT_NE(before, after);
        const std::optional<ChangeStep> step = make_step(before, after);
        ASSERT_TRUE(step);
        EXPECT_EQ(step_back(*step, after), with_counters_of(before, after));
        EXPECT_EQ(step_forward(*step, before), with_counters_of(after, before));
    }
}

}  // namespace
}  // namespace pw
