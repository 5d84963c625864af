/*
 * Tests the data file against its byte layout, with positions and sizes written out as numbers
 * instead of taken from the code under test. The loading tests build an image from a fixture,
 * often damage it at a known byte, and look at the outcome and the resulting store. The saving
 * tests fill a store, encode it and read single fields back at their offsets. The remaining ones
 * go through real paths in a temporary folder to cover replacement, failed writes, special files
 * and lack of memory.
 */
#include "store/data_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "accounts/accounts.h"
#include "currencies/currency_table.h"
#include "household/categories.h"
#include "memos/memo_list.h"
#include "memos/memo_schedule.h"
#include "prices/closing_prices.h"
#include "securities/fee_schedules.h"
#include "store/journal_operations.h"
#include "testing/data_file_builder.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace pw::testing;

// Table numbers in file order.
enum { kCurrencies, kCategories, kPrices, kFees, kAccounts, kTransactions, kMemos };

LoadResult load(Store& store, const Bytes& bytes) {
    return decode_data_file(store, bytes);
}

// One record for each table, and two categories, with values that let a mixed-up field show. As an
// image it takes 1034 bytes: 208 of header, 820 of records and 6 for the three units of memo text.
// The truncation and damage tests start from this image, so a change here can shift the sizes they
// depend on.
DataFileFixture one_of_each_record() {
    DataFileFixture f;
    f.password_check = u"abc";
    // In table order. Prices and fee schedules have no counter, hence the two zeros.
    f.next_ids = {20, 40, 0, 0, 9, 70, 5};
    f.tables[kCurrencies] = {currency_record(4, u"日元", 0.08)};
    // The arguments are the sub id, the top id, the name and the reserved value. A transaction
    // refers to a category by its sub id, or by its top id when the sub id is 0, so 14 below means
    // the second record.
    f.tables[kCategories] = {category_record(0, 13, u"生活费"),
                             category_record(14, 13, u"食物", 7)};
    f.tables[kPrices] = {closing_price_record(u"600000", u"示例股份", 10.25)};
    f.tables[kFees] = {fee_schedule_record(u"沪市股票", 0.0035, 0.002, 10.0, 1.0, 0.5)};
    // The balance of 999 matches no transaction on purpose, so that a loader which trusted it
    // would be noticed.
    f.tables[kAccounts] = {account_record({.id = 3,
                                           .name = u"工资卡",
                                           .kind_text = u"银行账户",
                                           .bank = u"工商银行",
                                           .phone = u"12345",
                                           .password_memo = u"生日",
                                           .kind = 2,
                                           .balance = 999.0})};
    f.tables[kTransactions] = {transaction_record({.id = 8,
                                                   .date = {2003, 5, 1, 9, 30, 15},
                                                   .stamp = {2003, 5, 2, 8, 0, 0},
                                                   .account = 3,
                                                   .other_account = 3,
                                                   .category = 14,
                                                   .amount = -10056.0,
                                                   .other_amount = 0.5,
                                                   .code = u"600000",
                                                   .price = 10.0,
                                                   .quantity = -1000,
                                                   .commission = 35.0,
                                                   .fees = 56.0,
                                                   .realized = 750.2,
                                                   .kind = 2,
                                                   .book = 1,
                                                   .note = u"备注"})};
    f.memos = {{.id = 2,
                .start_date = {2003, 1, 28},
                .end_date = {2003, 3, 31},
                .next_date = {2003, 2, 11},
                .periodicity = 20,
                .advance_days = 3,
                .finished = 1,
                .text = u"交房租"}};
    return f;
}

TEST(LoadDataFile, ReadsEveryRecordLayout) {
    Store store;
    ASSERT_EQ(load(store, build_data_file(one_of_each_record())).outcome, LoadOutcome::loaded);

    EXPECT_EQ(store.password_check, u"abc");
    // The records are taken from the front of each collection, so this test also relies on loading
    // them in file order.
    const Currency& currency = *store.currencies.begin();
    EXPECT_EQ(currency.id, 4u);
    EXPECT_EQ(currency.name, u"日元");
    EXPECT_EQ(currency.rate, 0.08);

    auto categories = store.categories.begin();
    EXPECT_EQ((*categories).name, u"生活费");
    EXPECT_EQ((*categories).top_id, 13);
    ++categories;
    EXPECT_EQ((*categories).sub_id, 14);
    EXPECT_EQ((*categories).reserved, 7) << "a reserved value read from the file is kept";

    const ClosingPrice& price = *store.closing_prices.begin();
    EXPECT_EQ(price.code, u"600000");
    EXPECT_EQ(price.name, u"示例股份");
    EXPECT_EQ(price.price, 10.25);

    const FeeSchedule& fees = store.fee_schedules.records.front();
    EXPECT_EQ(fees.market_type, u"沪市股票");
    EXPECT_EQ(fees.commission_rate, 0.0035);
    EXPECT_EQ(fees.stamp_tax_rate, 0.002);
    EXPECT_EQ(fees.min_commission, 10.0);
    EXPECT_EQ(fees.transfer_fee, 1.0);
    EXPECT_EQ(fees.surcharge, 0.5);

    const Account& account = store.accounts.front();
    EXPECT_EQ(account.id, 3u);
    EXPECT_EQ(account.name, u"工资卡");
    EXPECT_EQ(account.kind_text, u"银行账户");
    EXPECT_EQ(account.bank, u"工商银行");
    EXPECT_EQ(account.phone, u"12345");
    EXPECT_EQ(account.password_memo, u"生日");
    EXPECT_EQ(account.kind, 2);
    // The only transaction names account 3 on both sides, so both amounts reach the same balance:
    // -10056 + 0.5 = -10055.5.
    EXPECT_EQ(account.balance, -10056.0 + 0.5) << "the stored 999 is ignored";

    const Transaction& t = *store.journal.begin();
    EXPECT_EQ(t.id, 8u);
    EXPECT_EQ(t.date, without_weekday_and_milliseconds(make_date_time(2003, 5, 1, 9, 30, 15)));
    // Compares addresses, not contents: the transaction must point at the very account held by
    // this store, or later balance changes would miss it.
    EXPECT_EQ(t.account, &account);
    EXPECT_EQ(t.other_account, &account);
    EXPECT_EQ(t.category, find_category(store.categories, 14));
    EXPECT_EQ(t.amount, -10056.0);
    EXPECT_EQ(t.other_amount, 0.5);
    EXPECT_EQ(t.code, u"600000");
    EXPECT_EQ(t.price, 10.0);
    EXPECT_EQ(t.quantity, -1000);
    EXPECT_EQ(t.commission, 35.0);
    EXPECT_EQ(t.fees, 56.0);
    EXPECT_EQ(t.realized, 750.2);
    EXPECT_EQ(t.kind, 2);
    EXPECT_EQ(t.book, 1);
    EXPECT_EQ(t.note, u"备注");
    // The image holds a stamp from 2003, so another year shows that the stored one was replaced,
    // without the test having to know the load time.
    EXPECT_NE(t.stamp.year, 2003) << "the stamp is renewed on every load";

    const Memo& memo = *store.memos.begin();
    EXPECT_EQ(memo.id, 2u);
    EXPECT_EQ(memo.start_date, without_weekday_and_milliseconds(make_date(2003, 1, 28)));
    EXPECT_EQ(memo.end_date, without_weekday_and_milliseconds(make_date(2003, 3, 31)));
    EXPECT_EQ(memo.next_date, without_weekday_and_milliseconds(make_date(2003, 2, 11)))
        << "an acknowledged reminder stays acknowledged";
    EXPECT_EQ(memo.periodicity, 20);
    EXPECT_EQ(memo.advance_days, 3);
    EXPECT_EQ(memo.finished, 1);
    EXPECT_EQ(memo.text, u"交房租");
}

TEST(LoadDataFile, CountersAdvanceByTheNumberOfLoadedRecords) {
    Store store;
    ASSERT_EQ(load(store, build_data_file(one_of_each_record())).outcome, LoadOutcome::loaded);
    // Stored counter plus loaded records: 20 + 1, 40 + 2, 9 + 1, 70 + 1 and 5 + 1. The ids of the
    // records play no part; the currency has id 4 and the transaction id 8.
    EXPECT_EQ(store.currencies.counter(), 21u);
    EXPECT_EQ(store.categories.counter(), 42u);
    EXPECT_EQ(store.accounts.counter(), 10u);
    EXPECT_EQ(store.journal.counter(), 71u);
    EXPECT_EQ(store.memos.counter(), 6u);
}

TEST(LoadDataFile, NextAccountIdFollowsStoredCounterPlusLoadedAccounts) {
    DataFileFixture f;
    f.next_ids[kAccounts] = 7;
    f.tables[kAccounts] = {account_record({.id = 3}), account_record({.id = 7})};
    Store store;
    ASSERT_EQ(load(store, build_data_file(f)).outcome, LoadOutcome::loaded);
    // The stored 7 and two loaded accounts bring the counter to 9, and the new account takes the
    // next number, 10. Counting on from the highest id, 7, would have given 8.
    EXPECT_EQ(add_account(store.accounts, {.name = u"新"})->id, 10u);
}

TEST(LoadDataFile, RebuildsBalancesFromTheJournalOnly) {
    DataFileFixture f;
    // Stored balances that no journal entry explains; both must be gone after the load.
    f.tables[kAccounts] = {account_record({.id = 1, .balance = 5000}),
                           account_record({.id = 2, .balance = -77})};
    f.tables[kTransactions] = {
        transaction_record({.id = 1,
                            .date = {2003, 1, 1},
                            .account = 1,
                            .other_account = 2,
                            .amount = -100,
                            .other_amount = 100,
                            .kind = 3}),
        transaction_record(
            {.id = 2, .date = {2003, 1, 2}, .account = 1, .amount = 20.25, .kind = 1}),
        // Account 9 does not exist: that side has no reference and moves no balance.
        transaction_record({.id = 3,
                            .date = {2003, 1, 3},
                            .account = 9,
                            .other_account = 2,
                            .amount = 1e6,
                            .other_amount = 3}),
        // Bonus shares count while loading, whatever book is shown later.
        transaction_record(
            {.id = 4, .date = {2003, 1, 4}, .account = 2, .amount = 7, .kind = 5, .book = 1}),
    };
    Store store;
    ASSERT_EQ(load(store, build_data_file(f)).outcome, LoadOutcome::loaded);
    auto account = store.accounts.begin();
    // Account 1 gets -100 and 20.25, which makes -79.75. Account 2 gets 100 from the transfer, 3
    // from the entry whose first side is unknown and 7 from the bonus shares, which makes 110.
    EXPECT_DOUBLE_EQ(account->balance, -100 + 20.25);
    // The increment inside this check moves `account` on to the second account, and the last check
    // of the test depends on that.
    EXPECT_DOUBLE_EQ((++account)->balance, 100 + 3 + 7);
    const Transaction& orphan = *store.journal.find(3);
    EXPECT_EQ(orphan.account, nullptr);
    EXPECT_EQ(orphan.other_account, &*account);
}

TEST(LoadDataFile, ResolvesCategoriesByKeyAndDropsUnknownOnes) {
    DataFileFixture f;
    // Both are top-level categories with sub id 0, so their keys are the top ids 1 and 2.
    f.tables[kCategories] = {category_record(0, 1, u"开户金额"),
                             category_record(0, 2, u"资金互转")};
    f.tables[kTransactions] = {
        transaction_record({.id = 1, .date = {2003, 1, 1}, .category = 2}),
        transaction_record({.id = 2, .date = {2003, 1, 1}, .category = 99}),
        // Only the low 16 bits carry the key.
        transaction_record({.id = 3, .date = {2003, 1, 1}, .category = 0x10001})};
    Store store;
    ASSERT_EQ(load(store, build_data_file(f)).outcome, LoadOutcome::loaded);
    EXPECT_EQ(store.journal.find(1)->category->name, u"资金互转");
    EXPECT_EQ(store.journal.find(2)->category, nullptr);
    // 0x10001 is 65537; its low 16 bits are 1, the key of the first category.
    EXPECT_EQ(store.journal.find(3)->category->name, u"开户金额");
}

TEST(LoadDataFile, ReadsMemoTextsAtTheirOffsetsIncludingEmptyOnes) {
    DataFileFixture f;
    f.memos = {{.id = 1, .text = u"第一"}, {.id = 2, .text = u""}, {.id = 3, .text = u"third"}};
    const Bytes bytes = build_data_file(f);
    // The empty text takes no room: the third memo starts where the second does.
    const size_t memos_at = 208 + u32_at(bytes, 120 + 12 * kMemos);
    // In a 68-byte memo record the text offset stands at byte 60 and the length at byte 64. The
    // first text has two units, so the second and the third memo both start at unit 2.
    EXPECT_EQ(u32_at(bytes, memos_at + 68 + 60), 2u);
    EXPECT_EQ(u32_at(bytes, memos_at + 2 * 68 + 60), 2u);
    Store store;
    ASSERT_EQ(load(store, bytes).outcome, LoadOutcome::loaded);
    std::vector<std::u16string> texts;
    for (const Memo& memo : store.memos) texts.push_back(memo.text);
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"第一", u"", u"third"}));
}

TEST(LoadDataFile, KeepsTheStoredNextReminderOnlyWhenItIsADateWithinTheSchedule) {
    // A weekly memo from 2003-01-28 to 2003-03-31.
    const FixtureDate start{2003, 1, 28}, end{2003, 3, 31};
    // The last cases name days that do not exist but would normalise into the schedule: 29
    // February 2003 to 1 March, day 0 of March to 28 February, 32 January to 1 February, and month
    // 14 of 2002 to February 2003. A comparison with the two end dates after such a conversion
    // would accept them, so the date itself must be judged first.
    struct Case {
        const char* name;
        FixtureDate stored;
        FixtureDate loaded;
    } cases[] = {
        {"within the schedule", {2003, 2, 11}, {2003, 2, 11}},
        {"on the start date", {2003, 1, 28}, {2003, 1, 28}},
        {"on the end date", {2003, 3, 31}, {2003, 3, 31}},
        {"a day before the start", {2003, 1, 27}, start},
        {"a day after the end", {2003, 4, 1}, start},
        // These would land inside the schedule if carried into the next or previous month.
        {"29 February of a common year", {2003, 2, 29}, start},
        {"day 0", {2003, 3, 0}, start},
        {"day 32", {2003, 1, 32}, start},
        {"month 14", {2002, 14, 5}, start},
        {"no date at all", {0, 0, 0}, start},
    };
    for (const Case& c : cases) {
        DataFileFixture f;
        f.memos = {{.id = 1,
                    .start_date = start,
                    .end_date = end,
                    .next_date = c.stored,
                    .periodicity = 20,
                    .text = u"交房租"}};
        Store store;
        ASSERT_EQ(load(store, build_data_file(f)).outcome, LoadOutcome::loaded) << c.name;
        // A rejected date falls back to the start of the schedule and does not stop the load. Only
        // the calendar day is compared here; the time of day has its own test.
        const Date& next = store.memos.front().next_date;
        EXPECT_EQ(next.year, c.loaded.year) << c.name;
        EXPECT_EQ(next.month, c.loaded.month) << c.name;
        EXPECT_EQ(next.day, c.loaded.day) << c.name;
    }
}

TEST(LoadDataFile, AStoredNextReminderKeepsItsTimeOfDayButNoWeekday) {
    DataFileFixture f;
    f.memos = {{.id = 1,
                .start_date = {2003, 1, 28},
                .end_date = {2003, 3, 31},
                .next_date = {2003, 2, 4, 9, 30, 15},
                .periodicity = 20}};
    Bytes bytes = build_data_file(f);
    const size_t memo_at = 208 + u32_at(bytes, 120 + 12 * kMemos);
    // The next date starts at byte 36 of the record and its third 16-bit member, at byte 4 of the
    // date, is the day of the week. The fixture dates have no such member, so it is set in the
    // finished image.
    set_u16_at(bytes, memo_at + 36 + 4, 6);  // a day of week in the stored next date
    Store store;
    ASSERT_EQ(load(store, bytes).outcome, LoadOutcome::loaded);
    EXPECT_EQ(store.memos.front().next_date,
              without_weekday_and_milliseconds(make_date_time(2003, 2, 4, 9, 30, 15)));
}

TEST(SaveDataFile, AnAcknowledgedReminderLastsAcrossASaveAndALoad) {
    Store store;
    Memo* memo = add_memo(store.memos, {.start_date = make_date(2003, 1, 28),
                                        .end_date = make_date(2003, 3, 31),
                                        .periodicity = 20,
                                        .advance_days = 3});
    // Each acknowledgement moves a weekly memo on by seven days, so two of them lead from 28
    // January to 11 February.
    acknowledge_reminder(*memo);
    acknowledge_reminder(*memo);
    const Bytes bytes = encode_data_file(store, make_date(2003, 2, 5));
    const size_t memo_at = 208 + u32_at(bytes, 120 + 12 * kMemos);
    // The members in file order: year, month, day of the week, day, hour, minute, second,
    // milliseconds. The third is expected to be 0 although 11 February 2003 was a Tuesday, because
    // the weekday is not stored.
    const uint16_t next[] = {2003, 2, 0, 11, 0, 0, 0, 0};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(u16_at(bytes, memo_at + 36 + 2 * i), next[i]) << i;
    Store loaded;
    ASSERT_EQ(load(loaded, bytes).outcome, LoadOutcome::loaded);
    EXPECT_EQ(loaded.memos.front().next_date,
              without_weekday_and_milliseconds(make_date(2003, 2, 11)));
}

TEST(LoadDataFile, AFieldWithoutTerminatorKeepsAtMostItsLengthLessOne) {
    DataFileFixture f;
    // 26 units fill the whole name field and leave no room for a terminator. The reader must stop
    // inside the field and treat the last unit as the terminator's place, which leaves 25.
    f.tables[kCurrencies] = {currency_record(1, std::u16string(26, u'元'), 1.0)};
    Store store;
    ASSERT_EQ(load(store, build_data_file(f)).outcome, LoadOutcome::loaded);
    EXPECT_EQ(store.currencies.front().name, std::u16string(25, u'元'));
}

TEST(LoadDataFile, AForeignFileLoadsNothing) {
    Bytes bytes = build_data_file(one_of_each_record());
    // Differs from the magic number in its lowest bit only, while the rest of the image stays
    // valid, so nothing but the first word can cause the refusal.
    set_u32_at(bytes, 0, 0x12345679);
    Store store;
    // A password left from earlier use must not survive a failed load, or the store would ask for
    // one that belongs to no loaded data.
    store.password_check = u"old";
    EXPECT_EQ(load(store, bytes).outcome, LoadOutcome::foreign);
    EXPECT_EQ(store.accounts.size(), 0u);
    EXPECT_EQ(store.currencies.size(), 0u);
    EXPECT_TRUE(store.password_check.empty());
}

// Every cut of a file is refused before anything is read past its end.
TEST(LoadDataFile, EveryTruncationIsDamagedAndLeavesTheStoreEmpty) {
    const Bytes whole = build_data_file(one_of_each_record());
    // Starts at 0 and stops one byte short of the whole. Cuts below four bytes cannot hold the
    // magic number and still count as damaged, not foreign; the longest cut takes one byte from
    // the last unit of the memo text.
    for (size_t size = 0; size < whole.size(); ++size) {
        Store store;
        const LoadResult result = load(store, Bytes(whole.begin(), whole.begin() + size));
        ASSERT_EQ(result.outcome, LoadOutcome::damaged) << "cut at " << size;
        EXPECT_FALSE(result.reason.empty());
        EXPECT_EQ(store.accounts.size() + store.currencies.size() + store.journal.size() +
                      store.memos.size() + store.closing_prices.size(),
                  0u)
            << "cut at " << size;
        EXPECT_TRUE(store.password_check.empty());
    }
}

// A count changed as a writer would change it: the offsets of the tables after it follow.
void set_count_and_offsets(Bytes& bytes, int table, uint16_t count) {
    // The record sizes in table order, repeated here as plain numbers so that the image does not
    // follow a changed constant in the code under test.
    static constexpr uint32_t kSizes[] = {64, 68, 48, 88, 208, 208, 68};
    // A descriptor has 12 bytes: offset at 0, record size at 4, count at 6, next id at 8. With the
    // offsets rebuilt as well, a wrong count passes the comparison of offsets and counts and
    // reaches the tests against the file size.
    set_u16_at(bytes, 120 + 12 * table + 6, count);
    uint32_t offset = 0;
    for (int t = 0; t < 7; ++t) {
        set_u32_at(bytes, 120 + 12 * t, offset);
        offset += u16_at(bytes, 120 + 12 * t + 6) * kSizes[t];
    }
    set_u32_at(bytes, 204, offset);
}

TEST(LoadDataFile, CountsAndLengthsOutOfRangeAreDamage) {
    const Bytes good = build_data_file(one_of_each_record());
    const size_t memos_at = 208 + u32_at(good, 120 + 12 * kMemos);
    // Each case spoils a fresh copy of the good image and names the exact reason expected, which
    // shows which test refused it. The order of the tests matters: 300 memos need 20400 bytes of
    // records, yet memo 1 itself still lies in the file, so the first thing found missing is its
    // text, pushed far beyond the end.
    struct Case {
        const char* what;
        void (*damage)(Bytes&, size_t memos_at);
        const char* reason;
    } const cases[] = {
        {"transaction count",
         [](Bytes& b, size_t) { set_count_and_offsets(b, kTransactions, 65535); },
         "the transaction table runs past the end of the file"},
        {"currency count", [](Bytes& b, size_t) { set_count_and_offsets(b, kCurrencies, 100); },
         "the currency table runs past the end of the file"},
        {"memo count", [](Bytes& b, size_t) { set_count_and_offsets(b, kMemos, 300); },
         "the text of memo 1 lies past the end of the file"},
        {"memo offset", [](Bytes& b, size_t) { set_u32_at(b, 120 + 12 * kMemos, 0xFFFFFFF0); },
         "the table offsets of the header disagree with the record counts"},
        {"memo record size",
         [](Bytes& b, size_t) {
             // With this distance the second record would start 65535 bytes after the first.
             set_u16_at(b, 120 + 12 * kMemos + 4, 0xFFFF);
             set_count_and_offsets(b, kMemos, 2);
             // The second record moves the text area 68 bytes further, so without extra room the
             // text of memo 1 would fail first. The image grows from 1034 to 1234 bytes, memo 1
             // passes, and the distance to memo 2 becomes the reason.
             b.resize(b.size() + 200, 0);  // room for two records of the usual size
         },
         "memo record 2 lies past the end of the file"},
        {"memo text length", [](Bytes& b, size_t at) { set_u16_at(b, at + 64, 1024); },
         "memo 1 has a text longer than 1023 units"},
        {"memo text offset", [](Bytes& b, size_t at) { set_u32_at(b, at + 60, 0xFFFFFFFF); },
         "the text of memo 1 lies past the end of the file"},
        {"memo text area", [](Bytes& b, size_t) { set_u32_at(b, 204, 0xFFFFFFFF); },
         "the table offsets of the header disagree with the record counts"},
        {"account offset", [](Bytes& b, size_t) { set_u32_at(b, 120 + 12 * kAccounts, 0); },
         "the table offsets of the header disagree with the record counts"},
        {"count alone", [](Bytes& b, size_t) { set_u16_at(b, 120 + 12 * kCurrencies + 6, 2); },
         "the table offsets of the header disagree with the record counts"},
        {"header size", [](Bytes& b, size_t) { set_u16_at(b, 4, 0xFFFF); },
         "memo record 1 lies past the end of the file"},
    };
    for (const Case& c : cases) {
        // `memos_at` was taken from the undamaged image, so it is valid only while each case
        // starts from a new copy.
        Bytes bytes = good;
        c.damage(bytes, memos_at);
        Store store;
        const LoadResult result = load(store, bytes);
        EXPECT_EQ(result.outcome, LoadOutcome::damaged) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        EXPECT_EQ(store.accounts.size(), 0u) << c.what;
    }
}

// A flipped high byte of a count still leaves a file long enough for the smaller count; the
// offsets that the writer derived from the true counts give it away.
TEST(LoadDataFile, ACountThatLostItsHighByteIsDamage) {
    DataFileFixture f;
    f.tables[kAccounts] = {account_record({.id = 1, .name = u"现金1"})};
    // More than 255 records are needed for the high byte of the count to be other than 0.
    for (uint32_t id = 1; id <= 300; ++id) {
        f.tables[kTransactions].push_back(
            transaction_record({.id = id, .date = {2003, 1, 1}, .account = 1, .amount = 1.0}));
    }
    Bytes bytes = build_data_file(f);
    // Loads the image before it is spoiled, so that the refusal further down can only come from
    // the one changed byte.
    Store intact;
    ASSERT_EQ(load(intact, bytes).outcome, LoadOutcome::loaded);
    ASSERT_EQ(intact.journal.size(), 300u);
    // Numbers are stored with the low byte first, so the high byte of the count is the second one.
    // 44 transactions would end 9152 bytes after their start, but the memo table's offset still
    // stands 62400 bytes after it, and the comparison stops there.
    bytes[120 + 12 * kTransactions + 6 + 1] = 0;  // 300 = 0x012C becomes 0x2C
    Store store;
    const LoadResult result = load(store, bytes);
    EXPECT_EQ(result.outcome, LoadOutcome::damaged);
    EXPECT_EQ(result.reason, "the table offsets of the header disagree with the record counts");
    EXPECT_EQ(store.journal.size(), 0u);
}

TEST(LoadDataFile, FindsTheMemosThroughTheStoredHeaderSize) {
    // The first six tables always follow the 208-byte header; memo records and texts are found
    // from header_size, so a file that says 216 has eight more bytes before its memos.
    DataFileFixture f;
    f.memos = {{.id = 5, .text = u"备忘"}};
    const Bytes bytes = build_data_file(f);
    Bytes padded(bytes.begin(), bytes.begin() + 208);
    // The filler goes between the fixed header and the memos. The first six tables are empty in
    // this file, so the loader reads none of these bytes as records.
    padded.insert(padded.end(), 8, 0xEE);
    padded.insert(padded.end(), bytes.begin() + 208, bytes.end());
    // The memo offset in the descriptor stays 0, so the memo is expected at 216 + 0, its new
    // place. Reading from 208 would decode the filler instead.
    set_u16_at(padded, 4, 216);
    Store store;
    ASSERT_EQ(load(store, padded).outcome, LoadOutcome::loaded);
    EXPECT_EQ(store.memos.front().id, 5u);
    EXPECT_EQ(store.memos.front().text, u"备忘");
}

// Holds a filled store together with its encoded image. The framework creates a new object for
// each test, so a test may change the store without disturbing the others. `cash` and `bank` point
// into the store's accounts, and the tests use `cash` after the second account was added, so
// adding an account must not move the earlier ones.
class SavedDataFile : public ::testing::Test {
  protected:
    void SetUp() override {
        create_default_currencies(store.currencies);
        create_default_categories(store.categories);
        create_original_fee_schedules(store.fee_schedules);
        add_closing_price(store.closing_prices, u"600000", u"示例股份", 10.25);
        cash = add_account(store.accounts, {.name = u"现金1", .kind = 1});
        bank = add_account(store.accounts,
                           {.name = u"一个非常非常非常非常非常非常长的账户名称", .kind = 2});
        // Also moves the balances, leaving -100 on the first account and 100 on the second, which
        // the tests below expect.
        journal_add_entry(store.journal, {.date = make_date_time(2003, 5, 1, 9, 30, 15),
                                          .account = cash,
                                          .other_account = bank,
                                          .category = find_category(store.categories, 2),
                                          .amount = -100,
                                          .other_amount = 100,
                                          .kind = 3,
                                          .note = u"转帐"});
        // Texts of two, zero and one units, with the empty one in the middle to show that it takes
        // no room and does not shift its neighbours.
        add_memo(store.memos, {.start_date = make_date(2003, 1, 28), .text = u"甲乙"});
        add_memo(store.memos, {.start_date = make_date(2003, 2, 1), .text = u""});
        add_memo(store.memos, {.start_date = make_date(2003, 3, 1), .text = u"丙"});
        // 24 units are the longest text that fits the 25-unit password field together with its
        // terminator.
        store.password_check = std::u16string(24, u'A');
        saved_at = make_date_time(2026, 12, 13, 18, 5, 7);
        saved_at.milliseconds = 321;
        bytes = encode_data_file(store, saved_at);
    }

    Store store;
    Account* cash = nullptr;
    Account* bank = nullptr;
    Date saved_at;
    Bytes bytes;
};

TEST_F(SavedDataFile, HeaderFollowsTheLayout) {
    EXPECT_EQ(u32_at(bytes, 0), 0x12345678u);
    EXPECT_EQ(u16_at(bytes, 4), 208);
    // The third member is the day of the week; 0 agrees with 13 December 2026, a Sunday. Unlike
    // the dates in records, this one keeps its milliseconds.
    const uint16_t saved[] = {2026, 12, 0, 13, 18, 5, 7, 321};  // every member, as the clock gave
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(u16_at(bytes, 6 + 2 * i), saved[i]) << i;
    EXPECT_EQ(text_at(bytes, 22, 24), u"Pursewell PDA 1.0");
    EXPECT_EQ(text_at(bytes, 70, 25), std::u16string(24, u'A'));

    const uint16_t sizes[] = {64, 68, 48, 88, 208, 208, 68};
    const uint16_t counts[] = {13, 24, 1, 10, 2, 1, 3};
    const uint32_t next_ids[] = {13, 24, 0, 0, 2, 1, 3};
    // Rebuilds the offsets from the counts: 0, 832, 2464, 2512, 3392, 3808 and 4016, with the memo
    // texts at 4220. A table written out of order or with a wrong size breaks this chain.
    uint32_t offset = 0;
    for (int table = 0; table < 7; ++table) {
        const size_t at = 120 + 12 * table;
        EXPECT_EQ(u32_at(bytes, at), offset) << table;
        EXPECT_EQ(u16_at(bytes, at + 4), sizes[table]) << table;
        EXPECT_EQ(u16_at(bytes, at + 6), counts[table]) << table;
        EXPECT_EQ(u32_at(bytes, at + 8), next_ids[table]) << table;
        offset += counts[table] * sizes[table];
    }
    EXPECT_EQ(u32_at(bytes, 204), offset);
    // The three memos have 2 + 0 + 1 units of two bytes each, so the part described by the header
    // ends at 208 + 4220 + 6 = 4434.
    const size_t documented_end = 208 + offset + 2 * 3u;
    ASSERT_GE(bytes.size(), documented_end);
    EXPECT_EQ(u32_at(bytes, documented_end), 0x31415750u) << "our additions follow the memo texts";
}

TEST_F(SavedDataFile, RecordsStandAtTheirOffsetsWithReferencesAsIds) {
    // The start of each table is derived from the one before it, with the counts that the setup
    // produces. If the defaults gain or lose a record, the factors 13, 24 and 10 here have to
    // follow.
    const size_t currencies = 208;
    EXPECT_EQ(u32_at(bytes, currencies), 1u);
    EXPECT_EQ(text_at(bytes, currencies + 4, 26), u"美元");
    EXPECT_EQ(f64_at(bytes, currencies + 56), 8.27);

    const size_t categories = currencies + 13 * 64;
    // Index 13 is the fourteenth record, the first one after the thirteen top-level categories.
    // Its sub id comes first, then the id of the category it belongs to.
    EXPECT_EQ(u16_at(bytes, categories + 13 * 68), 14) << "食物 follows 生活费";
    EXPECT_EQ(u16_at(bytes, categories + 13 * 68 + 2), 13);
    EXPECT_EQ(text_at(bytes, categories + 13 * 68 + 4, 30), u"食物");

    const size_t prices = categories + 24 * 68;
    EXPECT_EQ(text_at(bytes, prices, 8), u"600000");
    EXPECT_EQ(text_at(bytes, prices + 16, 12), u"示例股份");
    EXPECT_EQ(f64_at(bytes, prices + 40), 10.25);

    const size_t fees = prices + 48;
    // Index 5 is the sixth of the ten default schedules.
    EXPECT_EQ(text_at(bytes, fees + 5 * 88, 24), u"沪市股票");
    EXPECT_EQ(f64_at(bytes, fees + 5 * 88 + 64), 10.0);
    EXPECT_EQ(f64_at(bytes, fees + 5 * 88 + 72), 1.0);

    const size_t accounts = fees + 10 * 88;
    // 208 bytes further on is the second account, the one with the long name.
    EXPECT_EQ(u32_at(bytes, accounts + 208), 2u);
    EXPECT_EQ(text_at(bytes, accounts + 208 + 4, 24), u"一个非常非常非常非常非常非常长的账户名称")
        << "23 units fit";
    EXPECT_EQ(u16_at(bytes, accounts + 208 + 196), 2);
    EXPECT_EQ(f64_at(bytes, accounts + 208 + 200), 100.0) << "balances are written as they stand";

    const size_t transactions = accounts + 2 * 208;
    EXPECT_EQ(u32_at(bytes, transactions), 1u);
    const uint16_t date[] = {2003, 5, 0, 1, 9, 30, 15, 0};  // no day of week, no milliseconds
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(u16_at(bytes, transactions + 4 + 2 * i), date[i]);
    EXPECT_EQ(u16_at(bytes, transactions + 20 + 4), 0) << "the stamp has no day of week either";
    // In memory the transaction holds pointers; the file holds the ids of the accounts and the key
    // of the category.
    EXPECT_EQ(u32_at(bytes, transactions + 36), cash->id);
    EXPECT_EQ(u32_at(bytes, transactions + 40), bank->id);
    EXPECT_EQ(u32_at(bytes, transactions + 44), 2u);
    EXPECT_EQ(f64_at(bytes, transactions + 48), -100.0);
    EXPECT_EQ(f64_at(bytes, transactions + 56), 100.0);
    EXPECT_EQ(u16_at(bytes, transactions + 120), 3);
    EXPECT_EQ(u16_at(bytes, transactions + 122), 0);
    EXPECT_EQ(text_at(bytes, transactions + 124, 42), u"转帐");

    const size_t memos = transactions + 208;
    // In units, not bytes: the empty second text and the third both start at unit 2, which is byte
    // 4 of the text area.
    const uint32_t offsets[] = {0, 2, 2};
    const uint16_t lengths[] = {2, 0, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(u32_at(bytes, memos + 68 * i + 60), offsets[i]) << i;
        EXPECT_EQ(u16_at(bytes, memos + 68 * i + 64), lengths[i]) << i;
    }
    const size_t texts = memos + 3 * 68;
    EXPECT_EQ(u16_at(bytes, texts), u'甲');
    EXPECT_EQ(u16_at(bytes, texts + 2), u'乙');
    EXPECT_EQ(u16_at(bytes, texts + 4), u'丙');
}

TEST_F(SavedDataFile, LoadsBackWithTheSameIdsAndValues) {
    Store loaded;
    ASSERT_EQ(decode_data_file(loaded, bytes).outcome, LoadOutcome::loaded);
    // The balance is rebuilt from the one transaction starting at zero. Adding the transaction to
    // the stored -100 would give -200.
    EXPECT_EQ(loaded.accounts.front().balance, -100.0);
    EXPECT_EQ(loaded.journal.begin()->other_account->name,
              u"一个非常非常非常非常非常非常长的账户名称");
    EXPECT_EQ(loaded.memos.size(), 3u);
    // The stored counter 1 plus one loaded transaction. The counters therefore grow with every
    // save and load, which is why the comparison below leaves out the header.
    EXPECT_EQ(loaded.journal.counter(), 2u);
    // Saved again, the tables are the same bytes; only the stamp and the counters differ.
    const Bytes again = encode_data_file(loaded, saved_at);
    ASSERT_EQ(again.size(), bytes.size());
    // This is the start of the transaction table, so the bytes compared are those of the five
    // tables before it. Transactions are left out because their stamp is renewed by the load.
    const size_t tables_end = 208 + u32_at(bytes, 120 + 12 * kTransactions);
    EXPECT_TRUE(std::equal(bytes.begin() + 208, bytes.begin() + tables_end, again.begin() + 208));
}

TEST(SaveDataFile, ANewDataSetEndsRightAfterTheAccountTable) {
    Store store;
    create_default_currencies(store.currencies);
    create_default_categories(store.categories);
    create_original_fee_schedules(store.fee_schedules);
    add_account(store.accounts, {.name = u"现金1", .kind = 1});
    const Bytes bytes = encode_data_file(store, make_date(2026, 1, 1));
    const uint32_t memo_offset = u32_at(bytes, 120 + 12 * kMemos);
    EXPECT_EQ(u16_at(bytes, 120 + 12 * kTransactions + 6), 0);
    EXPECT_EQ(u16_at(bytes, 120 + 12 * kMemos + 6), 0);
    // Without memos the record table is empty, so the records and the texts share one offset.
    EXPECT_EQ(memo_offset, u32_at(bytes, 204));
    // 13 currencies, 24 categories, 10 fee schedules and one account after the header make 3760
    // bytes. Closing prices, transactions and memos add nothing.
    const size_t documented_end = 208u + 13 * 64 + 24 * 68 + 10 * 88 + 208;
    ASSERT_GE(bytes.size(), documented_end);
    // Then our additions alone: the handheld's fee rules for the ten schedules, no price days.
    EXPECT_EQ(Bytes(bytes.begin() + documented_end, bytes.end()),
              additions_block({{1, Bytes(10, 0)}, {2, Bytes{}}}));
}

TEST(SaveDataFile, WritesAtomicallyAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto path = folder / "My Documents" / "PWELL.DAT";
    Store store;
    add_account(store.accounts, {.name = u"现金1", .kind = 1});
    ASSERT_TRUE(save_data_file(store, path).saved) << "the folder is created when missing";
    add_account(store.accounts, {.name = u"银行", .kind = 2});
    // The first save creates the file and this one has to replace it; both ways must work.
    ASSERT_TRUE(save_data_file(store, path).saved);
    // Counts the entries in the folder: a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
    Store loaded;
    ASSERT_EQ(load_data_file(loaded, path).outcome, LoadOutcome::loaded);
    EXPECT_EQ(loaded.accounts.size(), 2u);
    // Only the owner may read or write the file, mode 0600, whatever the umask of the test run
    // would allow.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(SaveDataFile, AFailedSaveSaysSoAndKeepsTheOldFile) {
    TempFolder folder;
    const auto path = folder / "PWELL.DAT";
    Store store;
    add_account(store.accounts, {.name = u"现金1", .kind = 1});
    ASSERT_TRUE(save_data_file(store, path).saved);
    const Bytes before = read_bytes(path);
    // The temporary file cannot be created where a folder of that name stands.
    std::filesystem::create_directory(folder / "PWELL.DAT.new");
    // A plain remove can clear away an empty folder but not one with something in it, so the
    // obstacle stays even if the writer tries to remove leftovers first.
    std::filesystem::create_directory(folder / "PWELL.DAT.new" / "occupied");
    add_account(store.accounts, {.name = u"银行", .kind = 2});
    const SaveResult result = save_data_file(store, path);
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.error.find("PWELL.DAT.new"), std::string::npos) << result.error;
    EXPECT_EQ(result.system_error, EISDIR);
    // The store already holds the second account, but the file on disk must still be the result of
    // the first save, byte for byte.
    EXPECT_EQ(read_bytes(path), before);

    // PWELL.DAT is a regular file here, so no folder can be created or entered below it.
    const SaveResult no_folder = save_data_file(store, folder / "PWELL.DAT" / "inside" / "x.dat");
    EXPECT_FALSE(no_folder.saved) << "a file stands where the folder should be";
    EXPECT_EQ(no_folder.system_error, ENOTDIR) << no_folder.error;
}

TEST(LoadDataFile, MissingAndUnreadableFilesAreToldApart) {
    TempFolder folder;
    Store store;
    EXPECT_EQ(load_data_file(store, folder / "none.dat").outcome, LoadOutcome::missing);
    // A folder exists at the path but is not a regular file, so the user must not be told that
    // there is no file.
    EXPECT_EQ(load_data_file(store, folder.path()).outcome, LoadOutcome::unreadable);
}

// Nobody writes to this FIFO: opening it for reading would wait forever.
TEST(LoadDataFile, AFifoIsRefusedWithoutBeingOpened) {
    TempFolder folder;
    const auto path = folder / "PWELL.DAT";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Store store;
    const LoadResult result = load_data_file(store, path);
    EXPECT_EQ(result.outcome, LoadOutcome::unreadable);
    // The wording separates the refusal by file type from a failed attempt to open, which would
    // report that the file cannot be read.
    EXPECT_EQ(result.reason, path.string() + " is not a regular file");
}

// The address space of a child is capped a few megabytes above what it uses, so reading a
// 13.6 MB file runs out of memory: the load must say so instead of aborting the program.
TEST(LoadDataFile, RunningOutOfMemoryIsAFailureNotAnAbort) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory needs the whole address space";
#endif
    TempFolder folder;
    const auto path = folder / "PWELL.DAT";
    DataFileFixture f;
    f.tables[kAccounts] = {account_record({.id = 1, .name = u"现金1"})};
    // The largest count the field can hold: 65535 records of 208 bytes are 13631280 bytes, well
    // above the room left to the child.
    f.tables[kTransactions].assign(65535, transaction_record({.id = 1, .account = 1}));
    write_bytes(path, build_data_file(f));
    // The limit is set in a child process because it would otherwise hold for the rest of the test
    // run.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first number in this file is the size of the process's address space in pages. It is
        // read after the fork, so it includes what the child inherited from building the image.
        std::ifstream statm("/proc/self/statm");
        size_t pages = 0;
        statm >> pages;
        // Four megabytes above the present size leave room for small allocations but not for the
        // whole file.
        const rlim_t cap = pages * ::sysconf(_SC_PAGESIZE) + (rlim_t{4} << 20);
        const rlimit limit{cap, cap};
        ::setrlimit(RLIMIT_AS, &limit);
        // The child never returns into the test runner, whatever is thrown.
        try {
            Store store;
            const LoadResult result = load_data_file(store, path);
            // Both the outcome and the wording must fit, since unreadable is also reported for
            // other causes. The exit code carries the verdict to the parent: 0 for the right
            // answer, 1 for another result, 2 for an exception that escaped.
            const bool told = result.outcome == LoadOutcome::unreadable &&
                              result.reason == "not enough memory to read " + path.string();
            ::_exit(told ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An abort ends the child by a signal, not by an exit, so this check comes before the exit
    // code is read.
    ASSERT_TRUE(WIFEXITED(status)) << "the load aborted (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the load did not report the lack of memory";
}

// A sparse file costs no disk but would cost gigabytes of memory to read whole.
TEST(LoadDataFile, AFileLargerThanAnyDataFileIsRefusedUnread) {
    TempFolder folder;
    const auto path = folder / "PWELL.DAT";
    // The file begins as a valid image, so its contents give no cause for refusal and only the
    // size can. 16 shifted by 30 bits is 17179869184, the number in the expected reason.
    write_bytes(path, build_data_file(one_of_each_record()));
    std::filesystem::resize_file(path, uint64_t{16} << 30);
    Store store;
    const LoadResult result = load_data_file(store, path);
    EXPECT_EQ(result.outcome, LoadOutcome::damaged);
    EXPECT_EQ(result.reason, path.string() + " is larger than any data file (17179869184 bytes)");
    EXPECT_EQ(store.accounts.size(), 0u);
}

}  // namespace
}  // namespace pw
