/*
 * Checks the wording of a change's name from start to finish: a small book is encoded, a case's
 * lambda alters the Store, the book is encoded again, and make_step turns the two byte images into
 * the ChangeStep that step_name describes. The cases share no state, since the book is built
 * afresh for each of them. step_name also receives the Store, which by then holds the change, so a
 * renamed record is expected under its new name.
 */
#include "startup/step_name.h"

#include <gtest/gtest.h>

#include <functional>

#include "accounts/accounts.h"
#include "common/number_text.h"
#include "currencies/currency_table.h"
#include "household/categories.h"
#include "memos/memo_list.h"
#include "prices/closing_prices.h"
#include "securities/fee_schedules.h"
#include "store/data_file.h"
#include "store/journal_operations.h"
#include "store/password.h"
#include "testing/store_lookup.h"

namespace pw {
namespace {

using namespace pw::testing;

// A small book of both kinds: two household accounts with a meal, a securities account, prices.
void fill_book(Store& store) {
    // The default categories must be in place before the entry below, because category_named looks
    // 外出就餐 up among them.
    create_default_currencies(store.currencies);
    create_default_categories(store.categories);
    create_default_fee_schedules(store.fee_schedules);
    // cash is used after two more accounts have been added, so this relies on add_account leaving
    // earlier accounts where they are in memory.
    Account* cash = add_account(store.accounts, {.name = u"现金", .kind = 1});
    add_account(store.accounts, {.name = u"工资卡", .kind = 2});
    add_account(store.accounts, {.name = u"股票", .kind = 4});
    // An expense is stored as a negative amount: the -35.5 here is the 35.50 of the first expected
    // name.
    journal_add_entry(store.journal, {.date = make_date(2026, 12, 1),
                                      .account = cash,
                                      .category = category_named(store, u"外出就餐"),
                                      .amount = -35.5,
                                      .kind = household_kind::expense});
    add_closing_price(store.closing_prices, u"600000", u"浦发银行", 10.0);
    add_closing_price(store.closing_prices, u"000001", u"平安银行", 11.0);
    add_closing_price(store.closing_prices, u"600036", u"招商银行", 30.0);
    add_memo(store.memos, {.start_date = make_date(2026, 1, 1),
                           .end_date = make_date(2026, 2, 1),
                           .text = u"交房租\r\n带钥匙"});
}

TEST(StepName, NamesTheRecordsAChangeTouched) {
    struct Case {
        std::u16string expected;
        std::function<void(Store&)> change;
    };
    const Case cases[] = {
        {u"删除 支出 35.50 外出就餐",
         [](Store& s) { journal_remove(s.journal, &*s.journal.begin()); }},
        {u"修改 支出 40.00 外出就餐", [](Store& s) { s.journal.begin()->amount = -40; }},
        {u"新建 收入 5000.00 工资",
         [](Store& s) {
             journal_add_entry(s.journal, {.date = make_date(2026, 12, 2),
                                           .account = account_named(s, u"工资卡"),
                                           .category = category_named(s, u"工资"),
                                           .amount = 5000,
                                           .kind = household_kind::income});
         }},
        {u"新建 转帐 200.00 工资卡",
         [](Store& s) {
             // One record carries both sides of a transfer: -200 leaves 现金 and 200 reaches 工资卡.
             // The name shows the unsigned 200.00 and the receiving account.
             journal_add_entry(s.journal, {.date = make_date(2026, 12, 2),
                                           .account = account_named(s, u"现金"),
                                           .other_account = account_named(s, u"工资卡"),
                                           .amount = -200,
                                           .other_amount = 200,
                                           .kind = household_kind::transfer});
         }},
        {u"新建 买入股票 600000 1000股",
         [](Store& s) {
             // A purchase is named by its code and quantity; neither the price nor the amount of
             // -10005 appears.
             journal_add_securities_record(s.journal, {.date = make_date(2026, 12, 2),
                                                       .account = account_named(s, u"股票"),
                                                       .amount = -10005,
                                                       .code = u"600000",
                                                       .price = 10,
                                                       .quantity = 1000,
                                                       .kind = securities_kind::buy});
         }},
        {u"新建 帐户 信用卡",
         [](Store& s) { add_account(s.accounts, {.name = u"信用卡", .kind = 3}); }},
        {u"修改 类别 吃饭", [](Store& s) { category_named(s, u"外出就餐")->name = u"吃饭"; }},
        {u"新建 记事 体检和牙科复查，带上",
         [](Store& s) {
             // The name keeps the first ten characters of the text, the comma included, so 医保卡 and
             // the second line drop out.
             add_memo(s.memos, {.start_date = make_date(2026, 3, 1),
                                .end_date = make_date(2026, 3, 1),
                                .text = u"体检和牙科复查，带上医保卡\r\n早上不吃饭"});
         }},
        // Balances recomputed for the other book are saved with the next change; they name
        // nothing.
        {u"新建 记事 看牙",
         [](Store& s) {
             // Accounts come before memos in the order of naming, so a balance counted as an edit
             // would give 修改 帐户 现金 in place of the memo.
             account_named(s, u"现金")->balance = 123;
             add_memo(s.memos, {.start_date = make_date(2026, 3, 1),
                                .end_date = make_date(2026, 3, 1),
                                .text = u"看牙"});
         }},
        {u"删除 记事", [](Store& s) { delete_memo(s.memos, &s.memos.front()); }},
        {u"修改 货币 美金", [](Store& s) { s.currencies.front().name = u"美金"; }},
        {u"修改 收盘价 600000",
         [](Store& s) { find_closing_price(s.closing_prices, u"600000")->price = 11; }},
        {u"导入 收盘价 5,000条",
         [](Store& s) {
             // Many separate calls still make one step, because the step is built from the book
             // before and the book after; the name gives their count.
             for (int i = 0; i < 5000; ++i) {
                 add_closing_price(s.closing_prices, u"0" + count_text(10000 + i).substr(0, 5),
                                   u"示例", 1);
             }
         }},
        {u"导入 收盘价 2条",
         [](Store& s) {
             // Two changed prices are enough for 导入 and a count, even though both codes were in
             // the book already; a single changed price is named by its code with 修改.
             find_closing_price(s.closing_prices, u"600000")->price = 10.5;
             find_closing_price(s.closing_prices, u"600036")->price = 31;
         }},
        {u"修改 费率 深市股票",
         [](Store& s) { s.fee_schedules.records.front().commission_rate = 0.0001; }},
        {u"设置 密码", [](Store& s) { s.password_check = make_password_verifier(u"1234"); }},
    };
    for (const Case& c : cases) {
        // The index of the case, taken from the element's address; this works because c is a
        // reference into the array and not a copy.
        SCOPED_TRACE(&c - cases);
        Store store;
        fill_book(store);
        // Encoded before the change runs, since c.change alters this same store and the earlier
        // state would be lost.
        const std::vector<uint8_t> before = encode_data_file(store, make_date(2026, 12, 1));
        c.change(store);
        const std::vector<uint8_t> after = encode_data_file(store, make_date(2026, 12, 2));
        // make_step can return nothing, so the result is asserted before it is dereferenced.
        const std::optional<ChangeStep> step = make_step(before, after);
        ASSERT_TRUE(step);
        EXPECT_EQ(step_name(*step, store), c.expected);
    }
}

}  // namespace
}  // namespace pw
