/*
 * Checks household entries from typed inputs to account balances, and the form that shows an entry
 * and reads it back. The first tests create, change and delete records and follow the balances and
 * lists of two accounts. The later ones pass a record through entry_form_of, then
 * check_entry_form, and in places on to change_entry, the same path a confirmed edit takes.
 * Refusals are checked as values, without a dialog.
 */
#include "household/entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "accounts/accounts.h"
#include "common/text_encoding.h"
#include "household/categories.h"
#include "household/entry_form.h"

namespace pw {
namespace {

// Gives each test a fresh store with two household accounts, whose balances start at 0, and the
// category numbered 3 as `wages`.
class EntriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        create_default_categories(store.categories);
        a = add_account(store.accounts, {.name = u"A", .kind = 1});
        b = add_account(store.accounts, {.name = u"B", .kind = 2});
        wages = find_category(store.categories, 3);
    }
    EntryInputs income(double x) {
        return {.kind = EntryKind::income,
                .date = make_date(2003, 2, 10),
                .account = a,
                .category = wages,
                .amount = x};
    }
    // Names a category on purpose: entry_values must ignore it for a transfer and use the transfer
    // category instead.
    EntryInputs transfer_out_of_a(double x) {
        return {.kind = EntryKind::transfer,
                .date = make_date(2003, 2, 10),
                .account = a,
                .target = b,
                .category = wages,
                .amount = x,
                .direction = TransferDirection::out};
    }

    Store store;
    Account* a = nullptr;
    Account* b = nullptr;
    Category* wages = nullptr;
};

TEST_F(EntriesTest, AnEntryMovesTheBalanceWhenCreatedChangedAndDeleted) {
    Transaction* entry = create_entry(store, income(100));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(a->balance, 100);
    EXPECT_EQ(entry->kind, 1);
    EXPECT_EQ(entry->book, 0);
    EXPECT_EQ(entry->category, wages);

    EntryInputs expense = income(30);
    expense.kind = EntryKind::expense;
    change_entry(store, *entry, expense);
    // The balance is -30 and not 70, because a change takes back the old 100 before it books the
    // new amount.
    EXPECT_EQ(a->balance, -30);
    EXPECT_EQ(entry->amount, -30);
    EXPECT_EQ(entry->kind, 2);

    // The id must survive a change of kind, which shows that the record is rewritten and not
    // replaced by a new one.
    const uint32_t id = entry->id;
    change_entry(store, *entry, transfer_out_of_a(50));
    EXPECT_EQ(entry->id, id);
    EXPECT_EQ(a->balance, -50);
    // B was untouched so far; turning the entry into a transfer books the opposite 50 there.
    EXPECT_EQ(b->balance, 50);
    EXPECT_EQ(entry->category->name, u"资金互转") << "a transfer is filed under it";

    delete_entry(store, *entry);
    // Deleting has to undo both sides of the transfer, although only one record is removed.
    EXPECT_EQ(a->balance, 0);
    EXPECT_EQ(b->balance, 0);
    EXPECT_EQ(store.journal.size(), 0u);
}

TEST_F(EntriesTest, SignRulesOfTheThreeKinds) {
    struct Case {
        EntryKind kind;
        double typed;
        TransferDirection direction;
        double amount;
        double other_amount;
    };
    // The typed sign is kept, not dropped: an income of -5 stays -5 and an expense of -5 turns
    // into 5. Direction matters to transfers alone.
    const Case cases[] = {
        {EntryKind::income, 100, TransferDirection::in, 100, 0},
        {EntryKind::income, -5, TransferDirection::in, -5, 0},
        {EntryKind::expense, 30, TransferDirection::in, -30, 0},
        {EntryKind::expense, -5, TransferDirection::in, 5, 0},
        {EntryKind::transfer, 50, TransferDirection::in, 50, -50},
        {EntryKind::transfer, 50, TransferDirection::out, -50, 50},
    };
    for (const Case& c : cases) {
        // Starts from a transfer so that a target is set for the other kinds too; the last check
        // of the loop then proves that they drop it.
        EntryInputs inputs = transfer_out_of_a(c.typed);
        inputs.kind = c.kind;
        inputs.direction = c.direction;
        const EntryValues values = entry_values(store.categories, inputs);
        EXPECT_EQ(values.amount, c.amount) << static_cast<int>(c.kind) << " " << c.typed;
        EXPECT_EQ(values.other_amount, c.other_amount);
        EXPECT_EQ(values.other_account, c.kind == EntryKind::transfer ? b : nullptr);
    }
}

TEST_F(EntriesTest, ATransferIsListedOnBothSidesWithOppositeAmounts) {
    create_entry(store, transfer_out_of_a(50));
    create_entry(store, income(7));
    // The one transfer record must be found from either account, while the income of 7 belongs to
    // A alone.
    const auto of_a = entries_of_account(store.journal, *a, ListRange::all, make_date(2003, 2, 10));
    const auto of_b = entries_of_account(store.journal, *b, ListRange::all, make_date(2003, 2, 10));
    ASSERT_EQ(of_a.size(), 2u);
    ASSERT_EQ(of_b.size(), 1u);
    EXPECT_EQ(booked_amount(*of_a[0], *a), -50);
    EXPECT_EQ(booked_amount(*of_b[0], *b), 50);
    // The total takes the amount as seen from the given account: -50 + 7 = -43 for A, 50 for B.
    EXPECT_EQ(entries_total(of_a, *a), -43);
    EXPECT_EQ(entries_total(of_b, *b), 50);
}

TEST_F(EntriesTest, RangesCompareTheDateAtAnyTimeOfDay) {
    const Date today = make_date_time(2003, 2, 10, 9, 0, 0);
    // Each date tests one edge: later than now but still today, later in this month, the same day
    // and month a year before, and yesterday. Only the one of 2002 falls outside this month, which
    // leaves 3, and only the first is today.
    for (const Date& date : {make_date_time(2003, 2, 10, 23, 59, 59), make_date(2003, 2, 28),
                             make_date(2002, 2, 10), make_date(2003, 2, 9)}) {
        EntryInputs inputs = income(1);
        inputs.date = date;
        create_entry(store, inputs);
    }
    const auto count = [&](ListRange range) {
        return entries_of_account(store.journal, *a, range, today).size();
    };
    EXPECT_EQ(count(ListRange::all), 4u);
    EXPECT_EQ(count(ListRange::this_month), 3u);
    EXPECT_EQ(count(ListRange::today), 1u);
}

// Opened from B's list, a transfer A booked "转出" shows 50.00 coming in; confirmed unchanged it
// is booked from B's side, each account keeping its money.
TEST_F(EntriesTest, ATransferOpenedFromTheOtherSideKeepsBothBalances) {
    // Stored with A as `account` and -50 as amount, so from B's side the amount must be read from
    // the other half of the record.
    Transaction* entry = create_entry(store, transfer_out_of_a(50));
    const EntryForm form = entry_form_of(entry, *b, make_date(2003, 3, 1));
    EXPECT_EQ(form.kind, EntryKind::transfer);
    EXPECT_EQ(form.amount, u"50.00");
    EXPECT_EQ(form.direction, TransferDirection::in);
    EXPECT_EQ(form.target, a);
    // std::get throws if the form was refused, so the test fails here instead of going on with no
    // inputs.
    const auto inputs = std::get<EntryInputs>(check_entry_form(store.journal, form, *b, false));
    change_entry(store, *entry, inputs);
    // The two sides have changed places in the record, but -50 on A and 50 on B are the same
    // bookings as before.
    EXPECT_EQ(entry->account, b);
    EXPECT_EQ(entry->amount, 50);
    EXPECT_EQ(entry->other_account, a);
    EXPECT_EQ(entry->other_amount, -50);
    EXPECT_EQ(a->balance, -50);
    EXPECT_EQ(b->balance, 50);
}

// The lists offer the categories in use and the other household accounts; a record opened for a
// change keeps a category set aside or a target of another book, at the end of its list.
TEST_F(EntriesTest, TheListsOfferWhatTheRecordNamesWhenOpenedForAChange) {
    // Kind 4 lies outside the household book, so this account is not offered as a target by
    // default.
    Account* shares = add_account(store.accounts, {.name = u"股票", .kind = 4});
    // A nonzero `reserved` takes the category out of the normal list.
    wages->reserved = 1;
    const EntryForm income_form{.kind = EntryKind::income, .category = wages};
    const EntryForm transfer_form{.kind = EntryKind::transfer, .target = shares};
    // The same form is shown as new and as a change: only the change may add the missing item, and
    // only to the list its kind uses.
    const struct {
        const EntryForm* shown;
        bool editing;
        bool wages_offered;
        bool shares_offered;
    } cases[] = {{&income_form, false, false, false},
                 {&income_form, true, true, false},
                 {&transfer_form, false, false, false},
                 {&transfer_form, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editing);
        const EntryChoices choices = entry_choices(store, *a, *c.shown, c.editing);
        // Looking at the last element is enough to find an added item, because additions go to the
        // end; the counts below rule out a second copy.
        EXPECT_EQ(choices.categories.back() == wages, c.wages_offered);
        EXPECT_EQ(choices.targets.back() == shares, c.shares_offered);
        EXPECT_EQ(choices.targets.front(), b) << "the other household account";
        EXPECT_EQ(std::count(choices.targets.begin(), choices.targets.end(), a), 0);
        EXPECT_EQ(std::count(choices.categories.begin(), choices.categories.end(), wages),
                  c.wages_offered ? 1 : 0);
    }
}

TEST_F(EntriesTest, TheFormShowsTheAmountWithoutItsSign) {
    Transaction* negative_income = create_entry(store, income(-5));
    const EntryForm form = entry_form_of(negative_income, *a, make_date(2003, 3, 1));
    // The minus sign is lost in the form, and an income has no direction to carry it, so the
    // record cannot keep its -5 once confirmed.
    EXPECT_EQ(form.amount, u"5.00");
    change_entry(store, *negative_income,
                 std::get<EntryInputs>(check_entry_form(store.journal, form, *a, false)));
    EXPECT_EQ(negative_income->amount, 5) << "confirmed unchanged, it becomes +5";
}

TEST_F(EntriesTest, TheFormReadsTheAmountAsTyped) {
    struct Case {
        std::u16string typed;
        double amount;
    };
    // Text that gives no number reads as 0, a second decimal point ends the number, and 1e400, too
    // large for a double, gives 0 instead of infinity.
    const Case cases[] = {
        {u"", 0},      {u"-", 0},  {u"abc", 0}, {u"12345.67", 12345.67}, {u"1234.5.6", 1234.5},
        {u"1e400", 0}, {u"-7", -7}};
    for (const Case& c : cases) {
        // The exact amount stays empty, so the value has to come from the text.
        EntryForm form{.kind = EntryKind::income, .category = wages, .amount = c.typed};
        const auto inputs = std::get<EntryInputs>(check_entry_form(store.journal, form, *a, false));
        EXPECT_EQ(inputs.amount, c.amount) << to_utf8(c.typed);
        EXPECT_TRUE(std::isfinite(inputs.amount));
    }
}

// A change rewrites a record that already has its place, so a full journal is no reason to refuse
// it.
TEST_F(EntriesTest, ANewEntryTheJournalHasNoRoomForIsRefusedAChangeIsNot) {
    while (!store.journal.full()) create_entry(store, income(1));
    const EntryForm form{.kind = EntryKind::income, .category = wages, .amount = u"5"};
    const auto refused = check_entry_form(store.journal, form, *a, true);
    ASSERT_TRUE(std::holds_alternative<Refusal<EntryField>>(refused));
    EXPECT_EQ(std::get<Refusal<EntryField>>(refused).message.text,
              u"收支记录已满(65535条)，不能再增加记录！");
    EXPECT_TRUE(
        std::holds_alternative<EntryInputs>(check_entry_form(store.journal, form, *a, false)));
}

TEST_F(EntriesTest, ATransferWithoutATargetIsRefused) {
    const EntryForm form{.kind = EntryKind::transfer, .amount = u"5"};
    // The journal has room, so the check for a full one passes and the missing target is what gets
    // refused.
    const auto checked = check_entry_form(store.journal, form, *a, true);
    const auto* refused = std::get_if<Refusal<EntryField>>(&checked);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->message, (UserMessage{u"请选择转帐帐户!", u"警告!", MessageIcon::warning}));
    EXPECT_EQ(refused->field, EntryField::target_account);
}

}  // namespace
}  // namespace pw
