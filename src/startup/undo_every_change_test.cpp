// Every kind of change the program saves, undone and redone on disk: the data file after an undo
// is the file before the change byte for byte, but for the tables' id counters in the header,
// which stay at their highest so that no id is given twice; after a redo it is the file after.
#include <gtest/gtest.h>

#include <functional>

#include "accounts/accounts.h"
#include "currencies/currency_table.h"
#include "household/categories.h"
#include "household/entries.h"
#include "memos/memo_list.h"
#include "memos/memo_schedule.h"
#include "prices/closing_prices.h"
#include "prices/price_file.h"
#include "securities/fee_schedules.h"
#include "securities/trade_checks.h"
#include "securities/trade_storage.h"
#include "startup/data_file_saver.h"
#include "store/data_file.h"
#include "store/password.h"
#include "testing/data_file_builder.h"
#include "testing/store_lookup.h"
#include "testing/temp_folder.h"
#include "undo/file_parts.h"

namespace pw {
namespace {

using namespace pw::testing;

// The n-th record of the journal (in its order) of a kind of a book.
Transaction* nth_record(Store& store, Book book, uint16_t kind, size_t n = 0) {
    // n is decremented only when book and kind both match, because && stops at the first false
    // operand; so it counts matching records and not journal positions. With n = 2 the third match
    // is returned.
    for (Transaction& record : store.journal) {
        if (record.book == static_cast<uint16_t>(book) && record.kind == kind && n-- == 0)
            return &record;
    }
    // Too few matches give null. The callers that dereference the result at once depend on
    // fill_book having put enough records of that kind in the journal.
    return nullptr;
}

// The realised profit of every sale, as the profit-and-loss list reckons it from the journal.
std::vector<double> realised_profits(Store& store) {
    // The holdings are worked out anew from the journal on every call, so the result depends on
    // the records in the store and not on totals kept from an earlier trade.
    HoldingLists holdings;
    rebuild_holdings(holdings, store);
    std::vector<double> profits;
    for (const RealizedProfit& made : holdings.realized_profits()) profits.push_back(made.profit);
    return profits;
}

// Both books with a little of everything: household entries over several years and a transfer,
// a securities account that bought a code and sold it twice, prices, memos.
void fill_book(Store& store) {
    // Categories come first, as the entries below look theirs up by name.
    create_default_categories(store.categories);
    create_default_currencies(store.currencies);
    create_default_fee_schedules(store.fee_schedules);
    Account* cash = add_account(store.accounts, {.name = u"现金", .kind = 1});
    Account* card = add_account(store.accounts, {.name = u"工资卡", .kind = 2});
    Account* shares = add_account(store.accounts, {.name = u"股票", .kind = 4});
    // One expense a year, with amounts that tell the years apart: % binds tighter than +, so 2019
    // gives 19, 2020 gives 10 and 2021 gives 11. The cases that pick an expense by position rely
    // on these numbers.
    for (int year = 2019; year <= 2024; ++year) {
        create_entry(store, {.kind = EntryKind::expense,
                             .date = make_date(year, 3, 8),
                             .account = cash,
                             .category = category_named(store, u"外出就餐"),
                             .amount = 10.0 + year % 10});
    }
    // The money goes from 工资卡 to 现金, so the case that deletes this transfer expects the name to
    // show the target, 现金.
    create_entry(store, {.kind = EntryKind::transfer,
                         .date = make_date(2022, 1, 5),
                         .account = card,
                         .target = cash,
                         .amount = 500,
                         .direction = TransferDirection::out});
    add_closing_price(store.closing_prices, u"600000", u"浦发银行", 12.0);
    add_closing_price(store.closing_prices, u"000001", u"平安银行", 11.0);
    add_closing_price(store.closing_prices, u"600036", u"招商银行", 30.0);
    // One set of holdings serves all the trades below: each is checked against it and then stored
    // through it, so a sale can be checked against the purchases stored before it.
    HoldingLists holdings;
    const auto trade = [&](TradeDirection direction, int month, const char16_t* quantity,
                           const char16_t* price) {
        const TradeCheck check = check_buy_sell(
            {store.closing_prices, store.fee_schedules, holdings, *shares}, direction,
            {.date = make_date(2023, month, 1),
             .code = u"600000",
             .price = price,
             .quantity = quantity});
        // std::get throws if the check refused the trade, so a fixture that breaks a trading rule
        // stops the test here and does not leave a book with fewer trades than the cases expect.
        store_securities_record(store, holdings, std::get<SecuritiesValues>(check));
    };
    // The account is given 100000 before the first purchase; the two purchases come to 10000 and
    // 14000 before fees.
    store_securities_record(store, holdings,
                            {.date = make_date(2023, 1, 2),
                             .account = shares,
                             .amount = 100000,
                             .kind = securities_kind::funds_in});
    // The order matters, because a sale needs shares bought earlier. The holding goes 1000, 700,
    // 1700, 1200, and the cases below work from the 1200 shares of 600000 that remain. Two sales
    // with a purchase between them let one case delete the first and watch the profit of the
    // second.
    trade(TradeDirection::buy, 2, u"1000", u"10");
    trade(TradeDirection::sell, 3, u"300", u"12");
    trade(TradeDirection::buy, 4, u"1000", u"14");
    trade(TradeDirection::sell, 5, u"500", u"15");
    add_memo(store.memos, {.start_date = make_date(2026, 1, 1),
                           .end_date = make_date(2026, 12, 31),
                           .periodicity = 3,
                           .text = u"交房租"});
    add_memo(
        store.memos,
        {.start_date = make_date(2026, 6, 1), .end_date = make_date(2026, 6, 1), .text = u"体检"});
}

// What the securities dialogs confirm on the book's account "股票", stored as they store it.
void store_trade(Store& store, const std::function<TradeCheck(const TradeContext&)>& check) {
    // The store was loaded from a file and comes with no holdings, so they are rebuilt from its
    // journal before the check can judge what the account owns.
    HoldingLists holdings;
    rebuild_holdings(holdings, store);
    Account& shares = *account_named(store, u"股票");
    const TradeCheck checked = check({store.closing_prices, store.fee_schedules, holdings, shares});
    // A refused check ends this function only, with nothing stored; the step that called it
    // returns normally and the save after it still runs.
    ASSERT_TRUE(std::holds_alternative<SecuritiesValues>(checked));
    store_securities_record(store, holdings, std::get<SecuritiesValues>(checked));
}

using Change = std::function<void(Store&)>;

// The journal's first expense rewritten in place with another amount.
Change first_expense_at(double amount) {
    // amount is captured by value because the lambda runs long after this function has returned.
    // It is given as a positive number and stored negative: 21 becomes -21 and is named 支出 21.00.
    // The date stays 2019-03-08, so the record is still the journal's first expense when a second
    // such step looks for it.
    return [amount](Store& s) {
        journal_change_entry(s.journal, *nth_record(s, Book::household, household_kind::expense),
                             {.date = make_date(2019, 3, 8),
                              .account = account_named(s, u"现金"),
                              .category = category_named(s, u"外出就餐"),
                              .amount = -amount,
                              .kind = household_kind::expense});
    };
}

// The steps look up their accounts, categories and records by name or position when they run. No
// pointer could be kept in a case, since the store is loaded only once the case is under way and
// is read again after an undo or redo.
struct Case {
    const char* what;
    std::vector<Change> steps;  // each saved as one change
    std::u16string first_name;  // of the first step
};

// Runs a case against a real file in a temporary folder. files[i] and profits[i] hold the state
// after i steps, with index 0 the state before the first, and both undo and redo are judged
// against these two lists.
class UndoEveryChangeTest : public ::testing::Test {
  protected:
    // The book as a file, loaded as a start loads it, then each step saved as a change; every
    // step undone back to the first file, then every one redone.
    void undo_and_redo(const Case& c) {
        // One moment throughout: the stamps a load renews are those the book was written with.
        const FixedClock clock(make_date_time(2026, 12, 14, 9, 30, 0));
        // Declared before the store and the saver, so that the folder is destroyed after them.
        TempFolder root;
        const DevicePaths paths = device_paths(root.path());
        {
            // The built book lives in this block alone. The test then works on a store filled from
            // the file, so anything the file does not carry cannot help a case to pass.
            Store built;
            fill_book(built);
            // The saver that will use the folder does not exist yet, so the folder for the data
            // file is made here.
            std::filesystem::create_directories(paths.data_file.parent_path());
            // The write returns a value that tests false on success, hence ASSERT_FALSE.
            ASSERT_FALSE(
                write_file_atomically(paths.data_file, encode_data_file(built, local_now())));
        }
        Store store;
        // run_startup_sequence is an argument of the constructor, so it has finished loading the
        // store before the saver is constructed.
        DataFileSaver saver(paths, run_startup_sequence(store, paths), store);
        // Read after the startup and not taken from the bytes written above, so whatever the
        // startup may do to the file belongs to the starting state.
        std::vector<Bytes> files{read_bytes(paths.data_file)};
        std::vector<std::vector<double>> profits{realised_profits(store)};
        for (const Change& step : c.steps) {
            step(store);
            ASSERT_TRUE(saver.save(store, SaveCause::change).saved);
            files.push_back(read_bytes(paths.data_file));
            // Guards the case itself: a step that altered no record would let the undo and redo
            // checks below pass without testing anything.
            ASSERT_NE(fingerprint_of(files.back()), fingerprint_of(files[files.size() - 2]))
                << "the step changed no record";
            profits.push_back(realised_profits(store));
        }
        // The decrement in the condition lets an unsigned index run down to 0. With two steps the
        // body sees 1 and then 0: the first undo must give files[1], the state before the second
        // step, and the next must give files[0].
        for (size_t step = c.steps.size(); step-- > 0;) {
            const std::optional<std::u16string> name = saver.undo(store);
            ASSERT_TRUE(name);
            // Undo goes backwards, so the first step's name comes back last. Names of later steps
            // are not compared.
            if (step == 0) {
                EXPECT_EQ(*name, c.first_name);
            }
            // The records must be those of files[step], but the id counters those of the last
            // file. After undoing a new account, for example, the account is gone while its id
            // stays used up.
            expect_file_and_book(paths, store, with_counters_of(files[step], files.back()));
            // The doubles are compared exactly: the same journal goes through the same
            // calculation, so no tolerance is needed.
            EXPECT_EQ(realised_profits(store), profits[step]);
        }
        // The log holds the steps of this case and nothing from the startup. The redo loop that
        // follows also shows that an undo with nothing to do leaves the redo steps in place.
        EXPECT_FALSE(saver.undo(store)) << "nothing more to undo";
        // Starts at 1 because the first redo leads from files[0] to files[1].
        for (size_t step = 1; step <= c.steps.size(); ++step) {
            ASSERT_TRUE(saver.redo(store));
            expect_file_and_book(paths, store, with_counters_of(files[step], files.back()));
            EXPECT_EQ(realised_profits(store), profits[step]);
        }
    }

    // The data file is `expected`, and the book was read anew from it: written again, it holds
    // the same records (a load moves some id counters on, as the handheld's did).
    static void expect_file_and_book(const DevicePaths& paths, const Store& store,
                                     const Bytes& expected) {
        const Bytes file = read_bytes(paths.data_file);
        // The bytes on disk are compared in full, so a difference in the header shows up here as
        // well as one in a record.
        EXPECT_EQ(file, expected);
        // Catches a store that was not brought into line with the file. Fingerprints are used
        // because the id counters may differ after a load, which would make a comparison of bytes
        // fail.
        EXPECT_EQ(fingerprint_of(encode_data_file(store, local_now())), fingerprint_of(file));
    }
};

TEST_F(UndoEveryChangeTest, UndoesAndRedoesEveryKindOfChange) {
    const Case cases[] = {
        {"new account",
         {[](Store& s) { add_account(s.accounts, {.name = u"信用卡", .kind = 3}); }},
         u"新建 帐户 信用卡"},
        {"changed account",
         {[](Store& s) {
             update_account(*account_named(s, u"工资卡"),
                            {.name = u"工资卡二", .bank = u"工行", .kind = 2});
         }},
         u"修改 帐户 工资卡二"},
        {"deleted account with its records, the journal closing up",
         {[](Store& s) { delete_account(s.accounts, s.journal, account_named(s, u"现金")); }},
         u"删除 帐户 现金"},
        {"new entry between older ones",
         {[](Store& s) {
             // July 2021 lies between the expenses of March 2021 and March 2022, so the undo has
             // to take a record out from among others and not just cut off the end.
             create_entry(s, {.kind = EntryKind::income,
                              .date = make_date(2021, 7, 1),
                              .account = account_named(s, u"工资卡"),
                              .category = category_named(s, u"工资"),
                              .amount = 8000});
         }},
         u"新建 收入 8000.00 工资"},
        {"changed entry",
         {[](Store& s) {
             // Moves the 2019 expense by a day and its amount from 19 to 35.5; the name shows the
             // new amount.
             change_entry(s, *nth_record(s, Book::household, household_kind::expense),
                          {.kind = EntryKind::expense,
                           .date = make_date(2019, 3, 9),
                           .account = account_named(s, u"现金"),
                           .category = category_named(s, u"外出就餐"),
                           .amount = 35.5});
         }},
         u"修改 支出 35.50 外出就餐"},
        {"deleted entry from the middle of the journal",
         {[](Store& s) {
             // Index 2 is the third expense, that of 2021, whose amount of 10 + 1 gives the 11.00
             // in the name.
             delete_entry(s, *nth_record(s, Book::household, household_kind::expense, 2));
         }},
         u"删除 支出 11.00 外出就餐"},
        {"new transfer",
         {[](Store& s) {
             // The reverse direction of the fixture's transfer: 现金 pays and 工资卡 receives, so the
             // name shows 工资卡.
             create_entry(s, {.kind = EntryKind::transfer,
                              .date = make_date(2024, 5, 1),
                              .account = account_named(s, u"现金"),
                              .target = account_named(s, u"工资卡"),
                              .amount = 200,
                              .direction = TransferDirection::out});
         }},
         u"新建 转帐 200.00 工资卡"},
        {"deleted transfer",
         {[](Store& s) {
             delete_entry(s, *nth_record(s, Book::household, household_kind::transfer));
         }},
         u"删除 转帐 500.00 现金"},
        {"new category",
         {[](Store& s) { add_category(s.categories, 1, u"宠物"); }},
         u"新建 类别 宠物"},
        {"renamed category",
         {[](Store& s) { rename_category(*category_named(s, u"外出就餐"), u"下馆子"); }},
         u"修改 类别 下馆子"},
        {"deleted category, the list closing up",
         {[](Store& s) {
             // The book has no entry under 房租, as its expenses all use 外出就餐. The assertion makes
             // sure the deletion went through, since a refusal would leave nothing to undo.
             ASSERT_EQ(delete_category(s.categories, s.journal,
                                       category_key(*category_named(s, u"房租"))),
                       CategoryDeleteResult::done);
         }},
         u"删除 类别 房租"},
        {"new memo",
         {[](Store& s) {
             add_memo(s.memos, {.start_date = make_date(2026, 9, 1),
                                .end_date = make_date(2026, 9, 1),
                                .text = u"续保"});
         }},
         u"新建 记事 续保"},
        {"memo acknowledged",
         {[](Store& s) { acknowledge_reminder(s.memos.front()); }},
         u"修改 记事 交房租"},
        {"deleted memo, the texts closing up",
         {[](Store& s) { delete_memo(s.memos, &s.memos.front()); }},
         u"删除 记事"},
        {"changed currency",
         {[](Store& s) { update_currency(s.currencies.front(), u"美金", 7.1); }},
         u"修改 货币 美金"},
        {"purchase",
         {[](Store& s) {
             // The outer lambda is the step and receives the store; the inner one receives the
             // context that store_trade builds from it, with holdings fresh from the journal.
             store_trade(s, [](const TradeContext& c) {
                 return check_buy_sell(c, TradeDirection::buy,
                                       {.date = make_date(2024, 1, 3),
                                        .code = u"600036",
                                        .price = u"30",
                                        .quantity = u"100"});
             });
         }},
         u"新建 买入股票 600036 100股"},
        {"sale",
         {[](Store& s) {
             // The 100 shares come out of the 1200 still held.
             store_trade(s, [](const TradeContext& c) {
                 return check_buy_sell(c, TradeDirection::sell,
                                       {.date = make_date(2024, 1, 3),
                                        .code = u"600000",
                                        .price = u"16",
                                        .quantity = u"100"});
             });
         }},
         u"新建 卖出股票 600000 100股"},
        {"an earlier sale deleted, the later sale's profit changing with it",
         {[](Store& s) {
             // Removes the sale of 300 shares, the first in the journal. The later sale is then
             // made from 2000 shares and not 1700, so its profit changes although its own record
             // does not; comparing the profits after the undo covers this.
             ASSERT_TRUE(
                 journal_remove(s.journal, nth_record(s, Book::securities, securities_kind::sell)));
         }},
         u"删除 卖出股票 600000 300股"},
        {"rights issue",
         {[](Store& s) {
             store_trade(s, [](const TradeContext& c) {
                 return check_issue(c, IssueKind::rights_issue,
                                    {.date = make_date(2024, 2, 1),
                                     .code = u"600000",
                                     .price = u"8",
                                     .quantity = u"100"});
             });
         }},
         u"新建 配股 600000 100股"},
        {"new issue",
         {[](Store& s) {
             // 000001 has a closing price in the book but no earlier trade, so this step also
             // brings in a new holding and the undo must take it away again.
             store_trade(s, [](const TradeContext& c) {
                 return check_issue(c, IssueKind::new_issue,
                                    {.date = make_date(2024, 2, 2),
                                     .code = u"000001",
                                     .price = u"5",
                                     .quantity = u"500"});
             });
         }},
         u"新建 新股 000001 500股"},
        {"bonus shares",
         {[](Store& s) {
             // 120 bonus shares on a holding of 1200 are one for every ten.
             store_trade(s, [](const TradeContext& c) {
                 return check_bonus_shares(
                     c, {.date = make_date(2024, 3, 1), .code = u"600000", .quantity = u"120"});
             });
         }},
         u"新建 送股 600000 120股"},
        {"dividend",
         {[](Store& s) {
             // 360 on 1200 shares is 0.30 a share. A dividend moves no shares, so the name ends
             // with the sum and not with a quantity.
             store_trade(s, [](const TradeContext& c) {
                 return check_dividend(
                     c, {.date = make_date(2024, 3, 2), .code = u"600000", .dividend = u"360"});
             });
         }},
         u"新建 红利 600000 360.00"},
        {"shares transferred in",
         {[](Store& s) {
             // No price is typed for shares moved in; their cost is given as a sum, here 6000 for
             // 200 shares, or 30 each.
             store_trade(s, [](const TradeContext& c) {
                 return check_share_transfer(c, TransferDirection::in,
                                             {.date = make_date(2024, 4, 1),
                                              .code = u"600036",
                                              .quantity = u"200",
                                              .cost_amount = u"6000"});
             });
         }},
         u"新建 股票划入 600036 200股"},
        {"funds out",
         {[](Store& s) {
             // A movement of funds has no code, so the name goes straight from the kind to the
             // sum.
             store_trade(s, [](const TradeContext& c) {
                 return check_cash_transfer(c, TransferDirection::out,
                                            {.date = make_date(2024, 4, 2), .sum = u"5000"});
             });
         }},
         u"新建 资金划出 5000.00"},
        {"changed fee schedule",
         {[](Store& s) { s.fee_schedules.records.front().commission_rate = 0.0002; }},
         u"修改 费率 深市股票"},
        {"closing price typed",
         {[](Store& s) { find_closing_price(s.closing_prices, u"600036")->price = 31.5; }},
         u"修改 收盘价 600036"},
        {"closing prices imported",
         {[](Store& s) {
             // Two of the rows give new prices for codes in the book, 12.00 to 12.50 and 30.00 to
             // 30.20, and 601398 is added. The name counts changed and added prices together,
             // which makes three; 000001 is not in the import and keeps its price.
             const ImportOutcome outcome = import_closing_price_bytes(
                 s.closing_prices, "600000,PF,12.50\r\n600036,ZS,30.20\r\n601398,GS,5.10\r\n",
                 make_date(2026, 12, 14));
             ASSERT_EQ(outcome.records, 3);
         }},
         u"导入 收盘价 3条"},
        {"password set",
         {[](Store& s) { s.password_check = make_password_verifier(u"2468"); }},
         u"设置 密码"},
        {"password set, then removed",
         {[](Store& s) { s.password_check = make_password_verifier(u"2468"); },
          [](Store& s) { s.password_check.clear(); }},
         u"设置 密码"},
        {"one entry changed by two steps",
         {first_expense_at(21), first_expense_at(22)},
         u"修改 支出 21.00 外出就餐"},
    };
    // A failed assertion inside undo_and_redo returns from that call only, so the remaining cases
    // still run, each in a new folder; the trace tells which one failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        undo_and_redo(c);
    }
}

}  // namespace
}  // namespace pw
