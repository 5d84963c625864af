/*
 * Runs the account rules against an in-memory store: name checks, the dialog's form, saving,
 * deletion, opening funds, totals, sorting and the picker's order. Household accounts are mostly
 * added straight to the list, while securities accounts go through save_account_form, which also
 * writes their opening-funds record. Several tests remove that record again to get an account
 * without one. One test also writes a data file and starts from it.
 */
#include "accounts/accounts.h"

#include <gtest/gtest.h>

#include "accounts/account_form.h"
#include "accounts/account_kinds.h"
#include "accounts/account_list_rules.h"
#include "common/number_text.h"
#include "common/text_encoding.h"
#include "startup/startup.h"
#include "store/data_file.h"
#include "store/journal_operations.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

// Each test gets a new fixture and so an empty store; the helpers all work on that one store.
class AccountsTest : public ::testing::Test {
  protected:
    // Bypasses the form, so neither the name check nor the kind text is involved and equal names
    // can be added many times.
    Account* household(const char16_t* name, uint16_t kind = 1) {
        return add_account(store.accounts, {.name = name, .kind = kind});
    }

    // The form's phone field carries the opening funds as text in the securities book. kind_index
    // is a position in the book's list of kinds and not the stored kind: index 1 is stored as kind
    // 5.
    Account* securities(const char16_t* name, int kind_index, const char16_t* funds) {
        return save_account_form(store,
                                 {.name = name,
                                  .kind_index = kind_index,
                                  .phone = funds,
                                  .opening_date = make_date(2003, 1, 2)},
                                 nullptr, ActiveBook::securities);
    }

    // The message of the refusal, none when the form passes.
    std::optional<UserMessage> check(const char16_t* name, const Account* editing,
                                     ActiveBook book) {
        // The result holds either a refusal or something else; get_if gives null for the latter,
        // which is read as a pass. Only the name is filled in, so a refusal must name that field.
        const auto checked = check_account_form(store, {.name = name}, editing, book);
        const auto* refusal = std::get_if<Refusal<AccountField>>(&checked);
        if (!refusal) return std::nullopt;
        EXPECT_EQ(refusal->field, AccountField::name);
        return refusal->message;
    }

    Store store;
};

TEST_F(AccountsTest, NamesMustHoldSomethingAndBeNewInTheirBook) {
    Account* card = household(u"工资卡", 2);
    securities(u"股票", 0, u"0");
    const UserMessage blank{u"请输入账户名称!", u"账户信息", MessageIcon::warning};
    const UserMessage taken{u"该帐户已经存在，请重新输入账户名称!", u"警告", MessageIcon::warning};
    EXPECT_EQ(check(u"   ", nullptr, ActiveBook::household), blank);
    EXPECT_EQ(check(u"", nullptr, ActiveBook::household), blank);
    // U+3000, the full-width space, counts as text, unlike the ordinary spaces two lines above.
    EXPECT_EQ(check(u"\u3000", nullptr, ActiveBook::household), std::nullopt);
    EXPECT_EQ(check(u"工资卡", nullptr, ActiveBook::household), taken);
    EXPECT_EQ(check(u"工资卡", card, ActiveBook::household), std::nullopt) << "its own name";
    EXPECT_EQ(check(u"工资卡", nullptr, ActiveBook::securities), std::nullopt) << "the other book";
    EXPECT_EQ(check(u"股票", nullptr, ActiveBook::securities), taken);
    EXPECT_EQ(check(u"工资卡 ", nullptr, ActiveBook::household), std::nullopt) << "spaces count";
    // The name exists in the household book, but the main screen's book holds no account that
    // could clash.
    EXPECT_FALSE(account_name_taken(store.accounts, u"工资卡", nullptr, ActiveBook::main_screen));
}

TEST_F(AccountsTest, TheDialogStartsFromTheAccountAndItsOpeningFunds) {
    const Date today = make_date(2026, 12, 13);
    Account* card = add_account(store.accounts, {.name = u"信用卡",
                                                 .bank = u"工商银行",
                                                 .phone = u"95588",
                                                 .password_memo = u"生日",
                                                 .kind = 3});
    Account* shares = securities(u"股票", 1, u"2500.5");
    Account* bare = securities(u"旧帐户", 2, u"0");
    // Leaves an account without opening funds, for which the dialog has to fall back to an empty
    // amount and today's date.
    journal_remove(store.journal, find_opening_funds(store.journal, *bare));
    // The form expected for a new account, a household account, a securities account with opening
    // funds and one without. Kind 3 turns into list index 2, and the typed "2500.5" comes back as
    // "2500.50", since the dialog formats the recorded amount and not the text kept in the
    // account.
    const struct {
        const Account* editing;
        ActiveBook book;
        AccountForm expected;
    } cases[] = {
        {nullptr, ActiveBook::household, {.opening_date = today}},
        {card, ActiveBook::household, {u"信用卡", 2, u"工商银行", u"95588", u"生日", today}},
        {shares,
         ActiveBook::securities,
         {.name = u"股票",
          .kind_index = 1,
          .phone = u"2500.50",
          .opening_date = find_opening_funds(store.journal, *shares)->date}},
        {bare, ActiveBook::securities, {.name = u"旧帐户", .kind_index = 2, .opening_date = today}},
    };
    for (const auto& c : cases) {
        // The name is printed on a mismatch, as the loop would otherwise not tell which case
        // failed.
        EXPECT_EQ(account_form_of(store, c.editing, c.book, today), c.expected)
            << (c.editing ? to_utf8(c.editing->name) : "new");
    }
}

TEST_F(AccountsTest, AFullCollectionIsRefusedBeforeAnythingIsStored) {
    Account* shares = securities(u"股票", 0, u"100");
    Account* bare = securities(u"旧帐户", 0, u"0");
    // From here on saving `bare` would need a new journal record, while `shares` still has one to
    // change. The two differ only in this.
    journal_remove(store.journal, find_opening_funds(store.journal, *bare));
    while (!store.accounts.full()) household(u"帐户");
    const UserMessage accounts_full{u"帐户记录已满(65535条)，不能再建立帐户！", u"警告",
                                    MessageIcon::warning};
    // The name is new, so the full list is the one reason left to refuse it.
    EXPECT_EQ(check(u"新帐户", nullptr, ActiveBook::household), accounts_full);
    EXPECT_EQ(check(u"新名字", shares, ActiveBook::securities), std::nullopt)
        << "a change adds none";

    // These entries name no account; they are there just to use up the journal's room.
    while (!store.journal.full()) {
        journal_add_entry(store.journal, {.date = make_date(2003, 1, 1), .kind = 1});
    }
    const UserMessage journal_full{u"交易记录已满(65535条)，不能再记录开户资金！", u"警告",
                                   MessageIcon::warning};
    // Editing adds no account, so the full list does not matter here, but the missing opening
    // funds would need a place in the full journal.
    EXPECT_EQ(check(u"新名字", bare, ActiveBook::securities), journal_full)
        << "its opening funds would be made anew";
    EXPECT_EQ(check(u"新名字", shares, ActiveBook::securities), std::nullopt)
        << "its opening funds are changed in place";
}

// Traces one transfer and two plain entries through a deletion, to show that the other side of the
// transfer gets its money back.
TEST_F(AccountsTest, DeletingAnAccountTakesItsRecordsAndGivesTransfersBack) {
    Account* cash = household(u"现金1");
    Account* bank = household(u"银行", 2);
    // The amount goes to `account` and other_amount to `other_account`: cash goes to -100 and the
    // bank to 100.
    journal_add_entry(store.journal, {.date = make_date(2003, 1, 1),
                                      .account = cash,
                                      .other_account = bank,
                                      .amount = -100,
                                      .other_amount = 100,
                                      .kind = 3});
    journal_add_entry(store.journal,
                      {.date = make_date(2003, 1, 2), .account = cash, .amount = 50, .kind = 1});
    // Dated a year before the others, so the journal holds two years when the removal runs.
    journal_add_entry(store.journal,
                      {.date = make_date(2002, 1, 2), .account = bank, .amount = -7, .kind = 2});
    // -100 from the transfer plus 50 of income.
    EXPECT_EQ(cash->balance, -50);
    EXPECT_TRUE(delete_account(store.accounts, store.journal, bank));
    // The transfer goes with the bank and its -100 is taken back: -50 + 100 = 50. Of the three
    // records only the income of 50 is left.
    EXPECT_EQ(cash->balance, 50);
    EXPECT_EQ(store.journal.size(), 1u);
    EXPECT_EQ(store.accounts.size(), 1u);
    // The journal still places records by year after the bulk removal.
    journal_add_entry(store.journal, {.date = make_date(2002, 6, 1), .account = cash, .kind = 1});
    // The June 2002 entry was added last but has to come before the one left from 2003.
    EXPECT_EQ(store.journal.begin()->date.year, 2002);
    EXPECT_FALSE(delete_account(store.accounts, store.journal, bank)) << "already gone";
}

// Uses one account of each securities kind, so that the amounts show both the conversion to
// renminbi and the balances in their own currency.
TEST_F(AccountsTest, OpeningFundsStartTheBalanceAndCountInRenminbi) {
    Account* shenzhen = securities(u"深B", 1, u"10000");
    Account* shanghai = securities(u"沪B", 2, u"100");
    Account* a_shares = securities(u"A股", 0, u"1000");
    EXPECT_EQ(shenzhen->kind, 5);
    EXPECT_EQ(shenzhen->kind_text, u"深B股");
    EXPECT_EQ(shenzhen->phone, u"10000") << "kept as typed";
    // The balance stays in the account's own currency; conversion happens in the totals.
    EXPECT_EQ(shenzhen->balance, 10000);
    const Transaction* funds = find_opening_funds(store.journal, *shenzhen);
    ASSERT_NE(funds, nullptr);
    EXPECT_EQ(funds->kind, 12);
    EXPECT_EQ(funds->book, 1);
    // Opening funds have no second account, so deleting some other account gives nothing back to
    // this one.
    EXPECT_EQ(funds->other_account, nullptr);
    // The record keeps its date without weekday and milliseconds, so the expected date has to be
    // reduced in the same way before the two can be equal.
    EXPECT_EQ(funds->date, without_weekday_and_milliseconds(make_date(2003, 1, 2)));
    const auto rows = accounts_of_book(store.accounts, ActiveBook::securities);
    // 10000 at 1.06 gives 10600.00, and below 100 at 8.27 gives 827.00. A-shares count one to one,
    // so the mixed total is 1000 + 827 = 1827.00.
    EXPECT_EQ(money_text(account_list_total({shenzhen}, ActiveBook::securities)), u"10600.00");
    EXPECT_EQ(money_text(account_list_total({shanghai}, ActiveBook::securities)), u"827.00");
    EXPECT_EQ(money_text(account_list_total({a_shares, shanghai}, ActiveBook::securities)),
              u"1827.00");
    EXPECT_EQ(rows.size(), 3u);
    // The spaces inside these texts are part of the expected value.
    EXPECT_EQ(currency_text(5), u"港   元");
    EXPECT_EQ(currency_text(6), u"美   圆");
}

TEST_F(AccountsTest, UnreadableOpeningFundsAreZeroForANewAccountAndKeptForAnEditedOne) {
    // "abc" is not a number; the account is still created, and its opening record is written with
    // 0, as the journal size at the end shows.
    Account* account = securities(u"A股", 0, u"abc");
    EXPECT_EQ(account->balance, 0);
    // kind_index is left at its default of 0, which is the kind the account already has.
    save_account_form(store,
                      {.name = u"A股", .phone = u"2500", .opening_date = make_date(2003, 1, 2)},
                      account, ActiveBook::securities);
    EXPECT_EQ(account->balance, 2500);
    // A lone "-" does not read as a number either, but now there is an earlier amount of 2500 to
    // keep.
    save_account_form(store, {.name = u"A股", .phone = u"-", .opening_date = make_date(2003, 1, 2)},
                      account, ActiveBook::securities);
    EXPECT_EQ(account->balance, 2500);
    EXPECT_EQ(store.journal.size(), 1u) << "rewritten in place";
}

// Saves the form just as the dialog would open it, and expects no field, balance or date to move.
TEST_F(AccountsTest, EditingASecuritiesAccountUnchangedKeepsEverything) {
    Account* account = securities(u"A股", 0, u"1000");
    // Written straight into the account, because the securities helper does not pass a memo.
    account->password_memo = u"说明";
    // A later deposit shows whether the save touches the opening amount alone or the whole
    // balance.
    journal_add_securities_record(store.journal, {.date = make_date(2003, 2, 1),
                                                  .account = account,
                                                  .amount = 200,
                                                  .kind = securities_kind::funds_in});
    // A copy, since the save writes into the same account object that is compared with it.
    const Account before = *account;
    const Transaction* funds = find_opening_funds(store.journal, *account);
    const AccountForm unchanged{.name = account->name,
                                .kind_index = 0,
                                .phone = money_text(funds->amount),
                                .password_memo = account->password_memo,
                                .opening_date = funds->date};
    save_account_form(store, unchanged, account, ActiveBook::securities);
    EXPECT_EQ(account->name, before.name);
    EXPECT_EQ(account->kind, before.kind);
    EXPECT_EQ(account->password_memo, before.password_memo);
    // 1000 of opening funds plus the deposit of 200. A second opening record would have made it
    // 2200.
    EXPECT_EQ(account->balance, 1200);
    EXPECT_EQ(find_opening_funds(store.journal, *account)->date, funds->date);
}

TEST_F(AccountsTest, AnEditedSecuritiesAccountWithoutOpeningFundsGetsThemAnew) {
    // add_account writes no journal record, so this account begins without opening funds and with
    // balance 0.
    Account* account = add_account(store.accounts, {.name = u"旧帐户", .kind = 4});
    save_account_form(store,
                      {.name = u"旧帐户", .phone = u"300", .opening_date = make_date(2003, 1, 2)},
                      account, ActiveBook::securities);
    ASSERT_NE(find_opening_funds(store.journal, *account), nullptr);
    // The new record's 300 is added to a balance of 0.
    EXPECT_EQ(account->balance, 300);
}

TEST_F(AccountsTest, HouseholdAccountsKeepTheirTexts) {
    // The same index means another kind in each book: 2 is stored as kind 3 here, and the kind's
    // text is filled in from it.
    Account* card = save_account_form(store,
                                      {.name = u"信用卡",
                                       .kind_index = 2,
                                       .bank = u"招商银行",
                                       .phone = u"95555",
                                       .password_memo = u"生日"},
                                      nullptr, ActiveBook::household);
    EXPECT_EQ(card->kind, 3);
    EXPECT_EQ(card->kind_text, u"信用卡");
    EXPECT_EQ(card->bank, u"招商银行");
    // In this book the phone is a plain text and is not read as an amount.
    EXPECT_EQ(card->phone, u"95555");
    EXPECT_EQ(card->balance, 0);
    EXPECT_EQ(store.journal.size(), 0u) << "household accounts have no opening funds";
}

// Goes through a real save and start, as the defaults are built at startup and not at the
// deletion.
TEST_F(AccountsTest, DeletingEveryAccountMakesTheNextStartBuildTheDefaults) {
    testing::TempFolder root;
    const DevicePaths paths = device_paths(root.path());
    household(u"银行", 2);
    store.password_check = u"pw";
    // Takes the front account each time, so no iterator has to outlive the account it points to.
    while (!store.accounts.empty())
        delete_account(store.accounts, store.journal, &store.accounts.front());
    ASSERT_TRUE(save_data_file(store, paths.data_file).saved);
    // A separate store, so that what it holds can only come from the file and the startup
    // sequence.
    Store next;
    const StartupReport report = run_startup_sequence(next, paths);
    EXPECT_TRUE(report.built_defaults);
    EXPECT_EQ(next.accounts.front().name, u"现金1");
}

TEST_F(AccountsTest, ColumnSortsCompareAsTheListDoes) {
    // The balances are chosen around a difference of 1: a and b are 0.7 apart and tie, while a and
    // c are 1.8 apart and have an order. The last argument turns that order round.
    Account a{.name = u"甲", .balance = 10.2};
    Account b{.name = u"乙", .balance = 10.9};
    Account c{.name = u"丙", .balance = 12.0};
    EXPECT_EQ(compare_accounts(a, b, 1, false), 0) << "closer than 1";
    EXPECT_EQ(compare_accounts(a, b, 1, true), 0);
    EXPECT_EQ(compare_accounts(a, c, 1, false), -1);
    EXPECT_EQ(compare_accounts(a, c, 1, true), 1);
    // The expected value comes from comparing the code units: U+7532 is above U+4E59, so the first
    // name sorts after the second and the result is 1.
    EXPECT_EQ(compare_accounts(a, b, 0, false), a.name < b.name ? -1 : 1) << "by code units";
    EXPECT_EQ(compare_accounts(a, c, 2, false), 0);
}

TEST_F(AccountsTest, ThePickerOffersTheCurrentAccountFirst) {
    Account* cash = household(u"现金1");
    securities(u"A股", 0, u"0");
    Account* bank = household(u"银行", 2);
    // The bank was added last but leads as the current account; the A-share account between them
    // is of the other book and is left out.
    EXPECT_EQ(account_picker_items(store.accounts, *bank, ActiveBook::household),
              (std::vector<Account*>{bank, cash}));
    // The second account in the list is the A-share one, alone in the securities book.
    Account* lone = &*std::next(store.accounts.begin());
    EXPECT_EQ(account_picker_items(store.accounts, *lone, ActiveBook::securities).size(), 1u);
}

// Files of earlier versions name the A-share kind "A股-基金-债卷": such an account loads and is
// edited like any other, and is stored under the one spelling, "A股-基金-债券".
TEST_F(AccountsTest, AnAccountOfTheOldBondSpellingIsStoredUnderTheOneSpelling) {
    // add_account stores the kind text as given, so it can stand in for an account loaded with the
    // old spelling.
    Account* old =
        add_account(store.accounts, {.name = u"长线", .kind_text = u"A股-基金-债卷", .kind = 4});
    const AccountForm form =
        account_form_of(store, old, ActiveBook::securities, make_date(2003, 1, 2));
    EXPECT_EQ(form.kind_index, 0);
    // An edit answers with the same account object; the save replaces its text with the current
    // spelling and leaves kind 4 alone.
    ASSERT_EQ(save_account_form(store, form, old, ActiveBook::securities), old);
    EXPECT_EQ(old->kind_text, u"A股-基金-债券");
    EXPECT_EQ(old->kind, 4);
}

}  // namespace
}  // namespace pw
