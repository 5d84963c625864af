/*
 * Checks the figures themselves, without a dialog. Most tests write records through the fixture
 * and read the result through figures_of, which recomputes the balances first; one puts holdings
 * in by hand to reach quantities and values that it chooses freely. Sums are compared as money
 * texts, which keeps rounding noise in the doubles out of the comparison.
 */
#include "securities/account_figures.h"

#include <gtest/gtest.h>

#include <functional>

#include "testing/securities_fixture.h"

namespace pw {
namespace {

class AccountFiguresTest : public testing::SecuritiesBook {
  protected:
    void open_with(Account& on, double funds, const Date& date = make_date(2003, 1, 2)) {
        add_opening_funds(store.journal, on, date, funds);
    }

    // The record is kept by `from`, and the direction is told from its side: with `in`, the money
    // flows from `to` to `from`, whatever the parameter names suggest.
    void transfer(Account& from, Account& to, const std::u16string& sum,
                  TransferDirection direction) {
        store_new(check_account_transfer(context(&from), {.date = make_date(2003, 3, 1),
                                                          .counterpart = &to,
                                                          .sum = sum,
                                                          .direction = direction}));
    }

    void move_cash(TransferDirection direction, const std::u16string& sum) {
        store_new(
            check_cash_transfer(context(), direction, {.date = make_date(2003, 3, 1), .sum = sum}));
    }

    // As the caller does before it shows the figures.
    AccountFigures figures_of(const Account& of) {
        // account_figures copies the stored balance, so it has to be brought up to date after the
        // last record and before the figures are read.
        recompute_balances(store.accounts, store.journal, ActiveBook::securities);
        return account_figures(store.journal, holdings, of);
    }
};

TEST_F(AccountFiguresTest, OpeningFundsAndOnePurchase) {
    open_with(*account, 50000.00, make_date(2003, 1, 2));
    buy(u"600000", u"1000", u"10.00");
    const AccountFigures figures = figures_of(*account);
    // An assertion rather than an expectation, because the lines below follow the pointer.
    ASSERT_NE(figures.opening_funds, nullptr);
    EXPECT_EQ(money(figures.opening_funds->amount), u"50000.00");
    EXPECT_EQ(date_text(figures.opening_funds->date), u"2003-1-2");
    EXPECT_EQ(money(figures.funds_transferred), u"0.00");
    EXPECT_EQ(money(figures.balance), u"39944.00");
    EXPECT_EQ(money(figures.holdings_value), u"12000.00");
    EXPECT_EQ(money(figures.total_assets), u"51944.00");
    EXPECT_EQ(money(figures.accumulated_profit), u"0.00");
}

TEST_F(AccountFiguresTest, FundsTransferredCountsTransfersAndFundsInAndOutOnBothSides) {
    open_with(*account, 50000.00);
    open_with(*other, 20000.00);
    // Each case gives the change it makes to both accounts, not the running total. The last two
    // must change neither: a purchase alters the cash and opening funds start it, but moves_funds
    // counts neither kind.
    struct Case {
        const char* what;
        std::function<void()> record;
        const char16_t *on_account, *on_other;
    } const cases[] = {
        {"转出 from A to B", [&] { transfer(*account, *other, u"1000", TransferDirection::out); },
         u"-1000.00", u"1000.00"},
        {"转入 to A from B", [&] { transfer(*account, *other, u"300", TransferDirection::in); },
         u"300.00", u"-300.00"},
        {"划入资金", [&] { move_cash(TransferDirection::in, u"500"); }, u"500.00", u"0.00"},
        {"划出资金", [&] { move_cash(TransferDirection::out, u"200"); }, u"-200.00", u"0.00"},
        {"a purchase moves no funds", [&] { buy(u"600000", u"100", u"10.00"); }, u"0.00", u"0.00"},
        {"opening funds are no transfer", [&] { open_with(*other, 700.00); }, u"0.00", u"0.00"},
    };
    for (const Case& c : cases) {
        // The cases add to the same journal, so the sums before the record are taken off. After
        // the first case the account stands at -1000.00; the second brings it to -700.00, and the
        // difference is the expected 300.00.
        const double account_before = figures_of(*account).funds_transferred;
        const double other_before = figures_of(*other).funds_transferred;
        c.record();
        EXPECT_EQ(money(figures_of(*account).funds_transferred - account_before), c.on_account)
            << c.what;
        EXPECT_EQ(money(figures_of(*other).funds_transferred - other_before), c.on_other) << c.what;
    }
}

TEST_F(AccountFiguresTest, OpeningFundsAreTheAccountsLastRecordInJournalOrder) {
    EXPECT_EQ(figures_of(*account).opening_funds, nullptr);
    open_with(*account, 100.00, make_date(2003, 1, 2));
    // An earlier year is placed before the 2003 record, so the 2003 record stays the last.
    open_with(*account, 200.00, make_date(2002, 1, 2));
    // Later than both records above, but it belongs to the other account and so must not be
    // picked.
    open_with(*other, 300.00, make_date(2004, 1, 2));
    const AccountFigures figures = figures_of(*account);
    ASSERT_NE(figures.opening_funds, nullptr);
    EXPECT_EQ(money(figures.opening_funds->amount), u"100.00");
    // This date falls after the account's 2003-1-2 record, so the new record becomes its last one
    // and 400.00 replaces 100.00.
    open_with(*account, 400.00, make_date(2003, 6, 1));
    EXPECT_EQ(money(figures_of(*account).opening_funds->amount), u"400.00");
}

TEST_F(AccountFiguresTest, EveryHoldingCountsWhateverItsQuantity) {
    holdings.add({.account = account, .code = u"600000", .quantity = 1000, .market_value = 12000});
    holdings.add({.account = account, .code = u"000001", .quantity = 0, .market_value = 0});
    holdings.add({.account = account, .code = u"010107", .quantity = -100, .market_value = -99});
    holdings.add({.account = other, .code = u"600000", .quantity = 500, .market_value = 6000});
    // The balance is set by hand and account_figures is called directly, since figures_of would
    // recompute the balance from a journal that holds no records here.
    account->balance = 1000.00;
    const AccountFigures figures = account_figures(store.journal, holdings, *account);
    // 12000 + 0 - 99 = 11901: the negative holding lowers the sum and the other account's 6000
    // stays out. Adding the 1000 in cash gives 12901.
    EXPECT_EQ(money(figures.holdings_value), u"11901.00");
    EXPECT_EQ(money(figures.total_assets), u"12901.00");
}

TEST_F(AccountFiguresTest, AHoldingSoldToNothingStillCountsWithNoValue) {
    open_with(*account, 50000.00);
    buy(u"600000", u"1000", u"10.00");
    buy(u"000001", u"100", u"7.00");
    sell(u"000001", u"100", u"8.00");
    // The emptied holding must still be in the lists, or the sum below would not show that it is
    // counted at no value.
    ASSERT_EQ(holding_of(u"000001").quantity, 0);
    EXPECT_EQ(money(figures_of(*account).holdings_value), u"12000.00");
}

TEST_F(AccountFiguresTest, AccumulatedProfitSumsTheAccountsSalesButNoDividends) {
    open_with(*account, 50000.00);
    open_with(*other, 50000.00);
    buy(u"600000", u"1000", u"10.00");
    sell(u"600000", u"400", u"12.00");
    store_new(check_dividend(
        context(), {.date = make_date(2003, 9, 1), .code = u"600000", .dividend = u"200"}));
    buy(u"600000", u"1000", u"10.00", other);
    sell(u"600000", u"1000", u"9.00", other);
    // Selling 400 at 12.00 against a price of 10.00 makes 800.00 before costs and 750.20 after
    // them. Had the dividend been counted, its 200.00 would show on top.
    EXPECT_EQ(money(figures_of(*account).accumulated_profit), u"750.20");
    // The loss is 1000.00 on the price and 106.50 in costs. It stays with the other account
    // although both trade the same code.
    EXPECT_EQ(money(figures_of(*other).accumulated_profit), u"-1106.50");
}

TEST(AccountDetailsKindText, NamesTheThreeSecuritiesKinds) {
    const struct {
        uint16_t kind;
        // Empty is the answer for a kind outside the securities book, tried here with 1 and 7.
        std::u16string_view text;
    } cases[] = {{4, u"A股-基金-债券"}, {5, u"深B股"}, {6, u"沪B股"}, {1, u""}, {7, u""}};
    for (const auto& c : cases) EXPECT_EQ(account_details_kind_text(c.kind), c.text) << c.kind;
}

}  // namespace
}  // namespace pw
