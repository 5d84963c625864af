/*
 * Tests the trade checks against a small book of accounts, prices and fee schedules supplied by
 * the fixture. Most inputs are typed texts, and the results are unwrapped by refused or accepted
 * before their fields are compared. Several tests store an accepted record so that a later check
 * finds a holding, which makes the order of steps inside a test matter. Money is mostly compared
 * as formatted text, so tiny floating-point differences do not count.
 */
#include "securities/trade_checks.h"

#include <gtest/gtest.h>

#include "testing/securities_fixture.h"

namespace pw {
namespace {

// A refusal a table expects: every trade refusal is a reminder.
struct Expected {
    std::u16string text;
    TradeField field;
    // Built by the function under test, so comparisons with it cannot notice a changed title or
    // icon.
    TradeRefusal as_reminder() const { return reminder(text, field); }
};

// Unwraps the variant a check returns. A result of the wrong kind is reported without ending the
// test: ADD_FAILURE is not fatal, and the empty value returned lets the remaining expectations
// run.
class TradeChecksTest : public testing::SecuritiesBook {
  protected:
    static TradeRefusal refused(const TradeCheck& check) {
        if (const auto* refusal = std::get_if<TradeRefusal>(&check)) return *refusal;
        ADD_FAILURE() << "accepted";
        return {};
    }

    static SecuritiesValues accepted(const TradeCheck& check) {
        if (const auto* values = std::get_if<SecuritiesValues>(&check)) return *values;
        // The variant has only two alternatives, so the refusal must be present here and its text
        // can go into the failure message.
        ADD_FAILURE() << "refused: " << to_utf8(std::get<TradeRefusal>(check).message.text);
        return {};
    }

    TradeCheck buy_sell(TradeDirection direction, BuySellInput input) {
        // One fixed date for every buy and sell, so the cases can leave it out. The input is taken
        // by value, which keeps the case tables unchanged.
        input.date = make_date(2003, 5, 1);
        return check_buy_sell(context(), direction, input);
    }
};

TEST_F(TradeChecksTest, BuySellRefusesInOrder) {
    // The 1000 shares held make the sale of 1200 fail on the quantity, while 000001 fails for want
    // of a holding.
    buy(u"600000", u"1000", u"10.00");
    // Gives one Beijing code a closing price. Its case would pass the price lookup, so it shows
    // that the Beijing test comes first.
    add_closing_price(store.closing_prices, u"920001", u"北交所股", 10.00);
    // Some inputs break two rules at once, such as an unpriced code with a quantity of 0; the
    // expected refusal then pins down which rule is tested first.
    struct Case {
        const char* what;
        TradeDirection direction;
        BuySellInput input;
        Expected refusal;
    } const cases[] = {
        {"unpriced code before a bad quantity",
         TradeDirection::buy,
         {.code = u"300001", .quantity = u"0"},
         {u"输入的股票代码非法!", TradeField::code}},
        {"excluded code",
         TradeDirection::buy,
         {.code = u"7000001", .price = u"1", .quantity = u"1"},
         {u"输入的股票代码非法!", TradeField::code}},
        {"Beijing code, priced or not",
         TradeDirection::buy,
         {.code = u"920001", .price = u"1", .quantity = u"1"},
         {u"暂不支持北京证券交易所的证券", TradeField::code}},
        {"Beijing code of the old range",
         TradeDirection::buy,
         {.code = u"430047", .quantity = u"0"},
         {u"暂不支持北京证券交易所的证券", TradeField::code}},
        {"Shenzhen B share in an A-share account",
         TradeDirection::buy,
         {.code = u"200002", .price = u"1", .quantity = u"1"},
         {u"请输入和帐户类型相符的股票代码", TradeField::code}},
        {"quantity 0 before the price",
         TradeDirection::buy,
         {.code = u"600000", .quantity = u"0"},
         {u"请输入正确的数量！", TradeField::quantity}},
        {"quantity below one unit",
         TradeDirection::buy,
         {.code = u"600000", .price = u"10", .quantity = u"0.5"},
         {u"请输入正确的数量！", TradeField::quantity}},
        {"no price and no amount",
         TradeDirection::buy,
         {.code = u"600000", .quantity = u"100"},
         {u"请输入费用或价格！", TradeField::amount_total}},
        {"selling more than held",
         TradeDirection::sell,
         {.code = u"600000", .price = u"12", .quantity = u"1200"},
         {u"想要卖出股票的数量超过持仓数量！", TradeField::code}},
        {"selling what is not held",
         TradeDirection::sell,
         {.code = u"000001", .price = u"8", .quantity = u"100"},
         {u"持仓股票中没有想要卖出的股票！", TradeField::code}},
    };
    // Counted after the purchase above, so that only records added by the refused checks would
    // show.
    const size_t records_before = store.journal.size();
    for (const Case& c : cases) {
        EXPECT_EQ(refused(buy_sell(c.direction, c.input)), c.refusal.as_reminder()) << c.what;
    }
    EXPECT_EQ(store.journal.size(), records_before) << "a refusal stores nothing";
    // Spells out title and icon once, because the loop takes its expected values from reminder
    // itself.
    EXPECT_EQ(refused(buy_sell(cases[0].direction, cases[0].input)).message,
              (UserMessage{u"输入的股票代码非法!", u"提醒", MessageIcon::warning}));
}

TEST_F(TradeChecksTest, BuySellFillsTheRecordWithItsSigns) {
    // 1000 at 10.00 make 10000.00, and fees of 56.00 bring the cost to 10056.00, stored as
    // negative. The commission of 35.00 is part of those 56.00 and is not added again.
    const SecuritiesValues purchase = accepted(
        buy_sell(TradeDirection::buy,
                 {.code = u"600000", .price = u"10.00", .quantity = u"1000", .note = u"建仓"}));
    EXPECT_EQ(purchase.kind, 1);
    EXPECT_EQ(purchase.book, 1);
    EXPECT_EQ(purchase.account, account);
    EXPECT_EQ(purchase.other_account, account);
    EXPECT_EQ(purchase.amount, 0.0);
    EXPECT_EQ(money(purchase.other_amount), u"-10056.00");
    EXPECT_EQ(purchase.quantity, 1000);
    EXPECT_EQ(money(purchase.commission), u"35.00");
    EXPECT_EQ(money(purchase.fees), u"56.00");
    EXPECT_EQ(purchase.realized, 0.0);
    EXPECT_EQ(purchase.note, u"建仓");
    // The sale below needs this holding; without the stored purchase it would be refused.
    store_securities_record(store, holdings, purchase);

    // The typed 400.9 counts as 400 units, worth 4800.00 at 12.00. Fees of 27.40 leave 4772.60.
    const SecuritiesValues sale = accepted(buy_sell(
        TradeDirection::sell, {.code = u"600000", .price = u"12.00", .quantity = u"400.9"}));
    EXPECT_EQ(sale.kind, 2);
    EXPECT_EQ(sale.quantity, -400) << "the whole part of the units, negated";
    EXPECT_EQ(money(sale.other_amount), u"4772.60");
    // 400 of the 1000 shares carry 4022.40 of the cost of 10056.00, and 4772.60 - 4022.40 =
    // 750.20.
    EXPECT_EQ(money(sale.realized), u"750.20");
}

TEST_F(TradeChecksTest, BuySellDerivesThePriceFromTheAmountTotal) {
    // No price is given, so it comes from the total without its fees: (10056.00 - 56.00) / 1000 =
    // 10.00.
    const SecuritiesValues purchase =
        accepted(buy_sell(TradeDirection::buy, {.code = u"600000",
                                                .quantity = u"1000",
                                                .amount_total = u"10056.00",
                                                .commission = u"35",
                                                .fees = u"56.00"}));
    EXPECT_DOUBLE_EQ(purchase.price, 10.00);
    EXPECT_EQ(money(purchase.fees), u"56.00") << "fees stay as typed";
    EXPECT_EQ(money(purchase.commission), u"35.00");
    store_securities_record(store, holdings, purchase);

    // For a sale the fees go back on top of the total: (4772.60 + 27.40) / 400 = 12.00.
    const SecuritiesValues sale = accepted(buy_sell(
        TradeDirection::sell,
        {.code = u"600000", .quantity = u"400", .amount_total = u"4772.60", .fees = u"27.40"}));
    EXPECT_DOUBLE_EQ(sale.price, 12.00);

    // 986.97 less fees of 1.97 is 985.00 for 1000 units, or 0.985 each, and therefore 98.50 per
    // 100.
    const SecuritiesValues bond = accepted(buy_sell(
        TradeDirection::buy,
        {.code = u"010107", .quantity = u"1000", .amount_total = u"986.97", .fees = u"1.97"}));
    EXPECT_DOUBLE_EQ(bond.price, 98.50) << "bonds are quoted per 100 units";
}

TEST_F(TradeChecksTest, BuySellKeepsTypedFeesWhenPriceAndTotalAreGiven) {
    // A positive total keeps the schedule out of it. The typed 3 and 5 must survive, and the 1005
    // is only negated, not recomputed from the price.
    const SecuritiesValues purchase =
        accepted(buy_sell(TradeDirection::buy, {.code = u"600000",
                                                .price = u"10",
                                                .quantity = u"100",
                                                .amount_total = u"1005",
                                                .commission = u"3",
                                                .fees = u"5"}));
    EXPECT_EQ(purchase.other_amount, -1005.0);
    EXPECT_EQ(purchase.commission, 3.0);
    EXPECT_EQ(purchase.fees, 5.0);
}

TEST_F(TradeChecksTest, AutomaticTotalsFollowTheFeeScheduleOfTheCode) {
    // 2500 at 4.37 are worth 10925.00; a sale subtracts the fees of 62.59, which leaves 10862.41.
    const auto totals =
        buy_sell_automatic_totals(context(), TradeDirection::sell, u"600000", u"4.37", u"2500");
    // Fatal on purpose: the lines below dereference the optional.
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->fees, u"62.59");
    EXPECT_EQ(totals->commission, u"38.24");
    EXPECT_EQ(totals->amount_total, u"10862.41");
    // 100 at 8.00 are worth 800.00, to which the purchase adds 6.60 in fees.
    const auto minimum =
        buy_sell_automatic_totals(context(), TradeDirection::buy, u"000001", u"8.00", u"100");
    EXPECT_EQ(minimum->amount_total, u"806.60");
    const auto free_price =
        buy_sell_automatic_totals(context(), TradeDirection::buy, u"000001", u"", u"100");
    EXPECT_EQ(free_price->commission, u"5.00") << "a price of 0 is allowed: the minimum commission";
    // The two ways to get no totals: a quantity that is not positive, and a code without a
    // classification.
    EXPECT_FALSE(buy_sell_automatic_totals(context(), TradeDirection::buy, u"600000", u"10", u"0"));
    EXPECT_FALSE(
        buy_sell_automatic_totals(context(), TradeDirection::buy, u"300001", u"10", u"100"));
    // The account kind is not checked here.
    EXPECT_TRUE(buy_sell_automatic_totals(context(), TradeDirection::buy, u"200002", u"5", u"100"));
}

TEST_F(TradeChecksTest, AMissingFeeSchedulePricesTheTradeWithoutFees) {
    // With no schedules left, the lookup finds none and the trade is priced with an empty
    // schedule: 100 at 10 cost exactly 1000.
    store.fee_schedules.records.clear();
    const SecuritiesValues purchase = accepted(
        buy_sell(TradeDirection::buy, {.code = u"600000", .price = u"10", .quantity = u"100"}));
    EXPECT_EQ(purchase.other_amount, -1000.0);
    EXPECT_EQ(purchase.fees, 0.0);
}

TEST_F(TradeChecksTest, IssuesRefuseBondsAndDeriveMissingFigures) {
    // Bonds and unpriced codes share one message here, whereas a B share passes that test and is
    // stopped by the account. A negative price sends the focus to the amount field.
    struct Case {
        const char* what;
        IssueInput input;
        Expected refusal;
    } const cases[] = {
        {"Shanghai bond",
         {.code = u"010107", .price = u"1", .quantity = u"1"},
         {u"输入的股票代码无效!", TradeField::code}},
        {"Shenzhen bond",
         {.code = u"125002", .price = u"1", .quantity = u"1"},
         {u"输入的股票代码无效!", TradeField::code}},
        {"unpriced",
         {.code = u"300001", .price = u"1", .quantity = u"1"},
         {u"输入的股票代码无效!", TradeField::code}},
        {"B share",
         {.code = u"200002", .price = u"1", .quantity = u"1"},
         {u"请输入和帐户类型相符的股票代码", TradeField::code}},
        {"quantity",
         {.code = u"600000", .price = u"1", .quantity = u""},
         {u"请输入正确的数量！", TradeField::quantity}},
        {"negative price",
         {.code = u"600000", .price = u"-1", .quantity = u"10"},
         {u"请输入正确的价格！", TradeField::amount}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refused(check_issue(context(), IssueKind::rights_issue, c.input)),
                  c.refusal.as_reminder())
            << c.what;
    }
    // Only the amount is given, so the price is 500 / 100 = 5. The next check goes the other way,
    // from a price of 5 to an amount of 500.
    const SecuritiesValues from_amount =
        accepted(check_issue(context(), IssueKind::new_issue,
                             {.code = u"600000", .quantity = u"100", .amount = u"500"}));
    EXPECT_EQ(from_amount.kind, 9);
    EXPECT_DOUBLE_EQ(from_amount.price, 5.0);
    EXPECT_EQ(from_amount.other_amount, -500.0);
    EXPECT_EQ(from_amount.quantity, 100);
    const SecuritiesValues from_price =
        accepted(check_issue(context(), IssueKind::rights_issue,
                             {.code = u"600000", .price = u"5", .quantity = u"100"}));
    EXPECT_EQ(from_price.kind, 4);
    EXPECT_EQ(from_price.other_amount, -500.0);
    EXPECT_EQ(from_price.other_account, account);
}

TEST_F(TradeChecksTest, BonusSharesAndDividendsRefuseInOrder) {
    // Both the code and the quantity are wrong; the code must win.
    EXPECT_EQ(refused(check_bonus_shares(context(), {.code = u"300001", .quantity = u"0"})),
              reminder(u"输入的股票代码非法!", TradeField::code));
    EXPECT_EQ(refused(check_bonus_shares(context(), {.code = u"200002", .quantity = u"10"})),
              reminder(u"请输入和帐户类型相符的股票代码", TradeField::code));
    EXPECT_EQ(refused(check_bonus_shares(context(), {.code = u"600000", .quantity = u"0.9"})),
              reminder(u"请输入正确的数量！", TradeField::quantity));
    // The same bond code is refused for issues, because only check_issue asks check_code to turn
    // bonds away.
    const SecuritiesValues bonus =
        accepted(check_bonus_shares(context(), {.code = u"010107", .quantity = u"10"}));
    EXPECT_EQ(bonus.kind, 5) << "bonds are not refused here";
    EXPECT_EQ(bonus.other_account, nullptr);
    EXPECT_EQ(bonus.other_amount, 0.0);

    EXPECT_EQ(refused(check_dividend(context(), {.code = u"600000", .dividend = u"0"})),
              reminder(u"请输入正确的红利金额！", TradeField::dividend));
    // An empty code has no classification and is refused like an unknown one, before the dividend
    // is looked at.
    EXPECT_EQ(refused(check_dividend(context(), {.code = u"", .dividend = u"5"})),
              reminder(u"输入的股票代码非法!", TradeField::code));
    const SecuritiesValues dividend =
        accepted(check_dividend(context(), {.code = u"600000", .dividend = u"200"}));
    EXPECT_EQ(dividend.kind, 6);
    EXPECT_EQ(dividend.other_account, account);
    EXPECT_EQ(dividend.other_amount, 200.0);
    EXPECT_EQ(dividend.quantity, 0);
}

TEST_F(TradeChecksTest, ShareTransfersCheckTheHoldingOnTheWayOut) {
    EXPECT_EQ(
        refused(check_share_transfer(context(), TransferDirection::in,
                                     {.code = u"600000", .quantity = u"10", .cost_amount = u"-1"})),
        reminder(u"请输入正确的金额！", TradeField::amount));
    // Must run before the transfer in below is stored, while the account still holds none of these
    // shares.
    EXPECT_EQ(
        refused(check_share_transfer(context(), TransferDirection::out,
                                     {.code = u"600000", .quantity = u"10", .cost_amount = u"0"})),
        reminder(u"没有这个持仓股票，无法完成划出！", TradeField::quantity));
    const SecuritiesValues in = accepted(
        check_share_transfer(context(), TransferDirection::in,
                             {.code = u"600000", .quantity = u"500", .cost_amount = u"4000"}));
    EXPECT_EQ(in.kind, 7);
    EXPECT_EQ(in.other_account, nullptr);
    EXPECT_EQ(in.other_amount, 4000.0);
    EXPECT_EQ(in.quantity, 500);
    store_securities_record(store, holdings, in);
    EXPECT_EQ(account->balance, 0.0) << "a transfer of shares moves no cash";

    // One more than the 500 held, so this is the smallest quantity that exceeds the holding.
    EXPECT_EQ(
        refused(check_share_transfer(context(), TransferDirection::out,
                                     {.code = u"600000", .quantity = u"501", .cost_amount = u"0"})),
        reminder(u"持仓股票数量不够，无法完成划出！", TradeField::quantity));
    // The cost of 0 is what the hidden field supplies for a new record; the cost that leaves is
    // worked out from the holding when the record is stored.
    const SecuritiesValues out = accepted(
        check_share_transfer(context(), TransferDirection::out,
                             {.code = u"600000", .quantity = u"200", .cost_amount = u"0"}));
    EXPECT_EQ(out.kind, 8);
    EXPECT_EQ(out.quantity, -200);
    store_securities_record(store, holdings, out);
    EXPECT_EQ(holding_of(u"600000").quantity, 300);
    // 300 of the 500 shares remain, and with them 4000 * 300 / 500 = 2400.00 of the cost.
    EXPECT_EQ(money(holding_of(u"600000").cost), u"2400.00");
    EXPECT_TRUE(holdings.realized_profits().empty()) << "a transfer out records no profit";
}

TEST_F(TradeChecksTest, CashTransfersAcceptZeroAndRefuseNegativeSums) {
    EXPECT_EQ(refused(check_cash_transfer(context(), TransferDirection::in, {.sum = u"-5"})),
              reminder(u"请输入正确的金额！", TradeField::sum));
    // An empty text reads as 0, which is accepted and can also be stored.
    const SecuritiesValues zero =
        accepted(check_cash_transfer(context(), TransferDirection::in, {.sum = u""}));
    EXPECT_EQ(zero.kind, 10);
    EXPECT_EQ(zero.amount, 0.0);
    EXPECT_NE(store_securities_record(store, holdings, zero), nullptr);
    // The 300 leave an account with nothing in it: neither the check nor the storing compares the
    // sum with the balance, which ends at -300.
    const SecuritiesValues out =
        accepted(check_cash_transfer(context(), TransferDirection::out, {.sum = u"300"}));
    EXPECT_EQ(out.kind, 11);
    EXPECT_EQ(out.amount, -300.0);
    EXPECT_EQ(out.other_account, nullptr);
    store_securities_record(store, holdings, out);
    EXPECT_EQ(account->balance, -300.0);
    EXPECT_TRUE(holdings.holdings().empty());
}

TEST_F(TradeChecksTest, AccountTransfersMoveTheSumToTheCounterpart) {
    // Only one other account is of the current account's kind. The B-share account has no partner
    // of its own kind, so its list is empty.
    EXPECT_EQ(transfer_counterparts(store.accounts, *account), std::vector<Account*>{other});
    EXPECT_TRUE(transfer_counterparts(store.accounts, *b_shares).empty());
    // The sum is valid here, so the missing counterpart alone causes the refusal.
    EXPECT_EQ(refused(check_account_transfer(context(), {.counterpart = nullptr, .sum = u"5"})),
              reminder(u"请选择转帐的目标帐户！", TradeField::counterpart));
    EXPECT_EQ(refused(check_account_transfer(context(), {.counterpart = other, .sum = u"0"})),
              reminder(u"请输入正确的金额！", TradeField::sum));
    const SecuritiesValues transfer = accepted(check_account_transfer(
        context(), {.counterpart = other, .sum = u"500", .direction = TransferDirection::out}));
    EXPECT_EQ(transfer.kind, 3);
    EXPECT_EQ(transfer.amount, -500.0);
    EXPECT_EQ(transfer.other_amount, 500.0);
    // Storing the single record moves both balances, by its amount on this account and by its
    // other_amount on the counterpart.
    store_securities_record(store, holdings, transfer);
    EXPECT_EQ(account->balance, -500.0);
    EXPECT_EQ(other->balance, 500.0);
}

}  // namespace
}  // namespace pw
