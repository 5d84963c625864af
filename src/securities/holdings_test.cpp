/*
 * Checks how journal records turn into holdings and realised profits. The helpers store a record
 * and bring the lists up to date at once, while rebuild_holdings derives the lists again from the
 * whole journal; several tests use both routes. Entry order and journal order can differ, so the
 * route matters when records of different years meet. A reference to a holding survives further
 * records but not a rebuild, which empties the lists.
 */
#include "securities/holdings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/number_text.h"
#include "testing/securities_fixture.h"

namespace pw {
namespace {

class HoldingsTest : public testing::SecuritiesBook {};

TEST_F(HoldingsTest, FollowsTheWorkedExampleByMovingAverage) {
    buy(u"600000", u"1000", u"10.00");
    EXPECT_EQ(money(account->balance), u"-10056.00");
    // The holdings sit in a deque that grows only at its end, so this reference keeps showing the
    // current figures as more records are applied.
    const Holding& h = holding_of(u"600000");
    EXPECT_EQ(h.quantity, 1000);
    EXPECT_EQ(money(h.cost), u"10056.00");
    EXPECT_DOUBLE_EQ(h.average_price, 10.056);
    EXPECT_EQ(money(h.market_value), u"12000.00");
    EXPECT_EQ(h.name, u"浦发银行");
    EXPECT_EQ(h.close_price, 12.00);

    const Transaction* sale = sell(u"600000", u"400", u"12.00");
    // The 400 units take 400/1000 of the cost with them, 4022.40 of 10056.00. The sale brings
    // 4772.60 after fees, which leaves 750.20.
    EXPECT_EQ(money(sale->realized), u"750.20");
    ASSERT_EQ(holdings.realized_profits().size(), 1u);
    EXPECT_EQ(money(holdings.realized_profits()[0].profit), u"750.20");
    EXPECT_EQ(holdings.realized_profits()[0].account, account);
    EXPECT_EQ(h.quantity, 600);
    EXPECT_EQ(money(h.cost), u"6033.60");
    EXPECT_DOUBLE_EQ(h.average_price, 10.056) << "a sale leaves the average price";

    store_new(check_bonus_shares(
        context(), {.date = make_date(2003, 7, 1), .code = u"600000", .quantity = u"300"}));
    EXPECT_EQ(h.quantity, 900);
    EXPECT_EQ(money(h.cost), u"6033.60");
    // 300 more units share the unchanged 6033.60, and 6033.60 / 900 is 6.704.
    EXPECT_NEAR(h.average_price, 6.704, 1e-12) << "bonus shares lower the average";

    store_new(check_issue(
        context(), IssueKind::rights_issue,
        {.date = make_date(2003, 8, 1), .code = u"600000", .price = u"5.00", .quantity = u"100"}));
    EXPECT_EQ(h.quantity, 1000);
    EXPECT_EQ(money(h.cost), u"6533.60");
    // The 100 new units add 500.00 to the cost: 6533.60 / 1000.
    EXPECT_NEAR(h.average_price, 6.5336, 1e-12);
    EXPECT_EQ(money(h.market_value), u"12000.00");

    const double cash_before = account->balance;
    store_new(check_dividend(
        context(), {.date = make_date(2003, 9, 1), .code = u"600000", .dividend = u"200"}));
    // A dividend is skipped before the holding is looked up, so it moves cash only; cost and
    // average do not fall by the 200.00.
    EXPECT_EQ(h.quantity, 1000);
    EXPECT_EQ(money(h.cost), u"6533.60");
    EXPECT_EQ(money(account->balance - cash_before), u"200.00");

    // The same journal rebuilt from scratch gives the same figures.
    rebuild_holdings(holdings, store);
    // Looked up again because the rebuild destroyed the holding that h refers to.
    const Holding& rebuilt = holding_of(u"600000");
    EXPECT_EQ(rebuilt.quantity, 1000);
    EXPECT_EQ(money(rebuilt.cost), u"6533.60");
    // The rebuild also clears the profits first; otherwise the one sale would now be counted
    // twice.
    EXPECT_EQ(holdings.realized_profits().size(), 1u);
}

TEST_F(HoldingsTest, ABondIsValuedPerHundredUnits) {
    const Transaction* purchase = buy(u"010107", u"1000", u"98.50");
    // Money paid is stored as a negative amount. Here it is 985.00 for the bonds plus 1.97
    // commission.
    EXPECT_EQ(money(-purchase->other_amount), u"986.97");
    const Holding& bond = holding_of(u"010107");
    // The average is per 100 units, like the quoted price: 986.97 × 100 / 1000.
    EXPECT_NEAR(bond.average_price, 98.697, 1e-12);
    EXPECT_EQ(money(bond.market_value), u"990.00");
}

TEST_F(HoldingsTest, SellingEverythingLeavesNothingAndAPurchaseStartsAgain) {
    buy(u"600000", u"1000", u"10.00");
    sell(u"600000", u"1000", u"12.00");
    const Holding& h = holding_of(u"600000");
    EXPECT_EQ(h.quantity, 0);
    EXPECT_EQ(h.cost, 0.0);
    EXPECT_EQ(h.average_price, 0.0);
    EXPECT_EQ(h.market_value, 0.0);
    EXPECT_EQ(holdings.holdings().size(), 1u) << "the empty position stays in the list";
    // This purchase finds the empty position and refills it instead of adding a second one, so h
    // shows the new units. Their cost starts from 0: 1000.00 plus 13.00 in fees.
    buy(u"600000", u"100", u"10.00");
    EXPECT_EQ(h.quantity, 100);
    EXPECT_EQ(money(h.cost), u"1013.00");
}

TEST_F(HoldingsTest, NoDivisionByAZeroQuantityEverShowsInfOrNan) {
    // Journal order is by year only: a 2002 sale placed before a 2003 purchase of the same units.
    buy(u"600000", u"1000", u"10.00");
    const TradeCheck sale = check_buy_sell(
        context(), TradeDirection::sell,
        {.date = make_date(2002, 1, 1), .code = u"600000", .price = u"12.00", .quantity = u"1000"});
    store_new(sale);
    // A sale from an old file, dated last, of a position that the rebuild sees at 0 units.
    journal_add_securities_record(store.journal, {.date = make_date(2004, 1, 1),
                                                  .account = account,
                                                  .other_account = account,
                                                  .other_amount = 1.00,
                                                  .code = u"600000",
                                                  .quantity = -1,
                                                  .kind = securities_kind::sell});
    // The rebuild walks the journal by year, so the 2002 sale now comes before the purchase
    // although it was entered after it.
    rebuild_holdings(holdings, store);
    const Holding& h = holding_of(u"600000");
    for (const double figure : {h.cost, h.average_price, h.market_value}) {
        EXPECT_TRUE(std::isfinite(figure)) << figure;
    }
    // The 2002 sale opened the position at −1000 with its proceeds as cost; the purchase brought
    // it to 0 units (cost 0, average 0); the last sale took 1 unit from nothing.
    EXPECT_EQ(h.quantity, -1);
    // The last sale leaves -1 units, not 0, so the average is not worked out again and the zeros
    // set by the purchase remain.
    EXPECT_EQ(h.cost, 0.0);
    EXPECT_EQ(h.average_price, 0.0);
    ASSERT_EQ(holdings.realized_profits().size(), 1u) << "a sale that opens a position makes none";
    EXPECT_EQ(money(holdings.realized_profits()[0].profit), u"1.00") << "proceeds less no cost";
}

TEST_F(HoldingsTest, ALostClosingPriceDropsTheHoldingAndItsProfitsAtTheNextRebuild) {
    buy(u"600000", u"1000", u"10.00");
    sell(u"600000", u"400", u"12.00");
    reset_closing_prices(store.closing_prices);
    // Another code is still priced, so the holding disappears for want of its own price and not
    // because the price list is empty.
    add_closing_price(store.closing_prices, u"000001", u"深发展", 8.00);
    rebuild_holdings(holdings, store);
    EXPECT_EQ(holdings.find(account, u"600000"), nullptr);
    // The journal still has the sale, but a record whose code has no price is passed over before
    // it can make a profit.
    EXPECT_TRUE(holdings.realized_profits().empty());
}

TEST_F(HoldingsTest, TwoAccountsHoldTheSameCodeApart) {
    buy(u"600000", u"1000", u"10.00");
    buy(u"600000", u"200", u"10.00", other);
    rebuild_holdings(holdings, store);
    EXPECT_EQ(holding_of(u"600000").quantity, 1000);
    // Lookups go by account first and then by code; by code alone the two purchases would merge
    // into 1200 units.
    EXPECT_EQ(holding_of(u"600000", other).quantity, 200);
    EXPECT_EQ(holdings.holdings().size(), 2u);
    EXPECT_EQ(holdings.holdings()[0].account, account) << "accounts in collection order";
}

TEST_F(HoldingsTest, RebuildSkipsHouseholdAccountsAndHouseholdEntries) {
    // Each record fails a different condition: this one is a securities record on an account of
    // another kind, the next an ordinary entry on a securities account. The book must contain a
    // securities account, or the rebuild would return before reaching either condition.
    Account* cash = add_account(store.accounts, {.name = u"现金", .kind = 1});
    journal_add_securities_record(store.journal, {.date = make_date(2003, 1, 1),
                                                  .account = cash,
                                                  .other_amount = -10,
                                                  .code = u"600000",
                                                  .quantity = 10,
                                                  .kind = securities_kind::buy});
    journal_add_entry(store.journal,
                      {.date = make_date(2003, 1, 1), .account = account, .kind = 1});
    rebuild_holdings(holdings, store);
    EXPECT_TRUE(holdings.holdings().empty());
}

TEST_F(HoldingsTest, CheckSaleMeasuresUnitsAgainstAPositiveHolding) {
    buy(u"600000", u"1000", u"10.00");
    const SaleCheck enough = check_sale(holdings, *account, u"600000", 4772.60, 400);
    EXPECT_EQ(enough.status, SaleCheckStatus::enough);
    // The same figures as the stored sale in the worked example, 4772.60 less 4022.40, but here
    // nothing is recorded and the holding keeps its 1000 units.
    EXPECT_EQ(money(enough.profit), u"750.20");
    // One unit more than is held is enough to be refused.
    EXPECT_EQ(check_sale(holdings, *account, u"600000", 0, 1001).status,
              SaleCheckStatus::not_enough);
    EXPECT_EQ(check_sale(holdings, *other, u"600000", 0, 1).status, SaleCheckStatus::no_holding);
    EXPECT_EQ(check_sale(holdings, *account, u"000001", 0, 1).status, SaleCheckStatus::no_holding);
}

TEST_F(HoldingsTest, TheScreenListsHoldingsWithUnitsWhileTheCodeListsKeepSoldOutOnes) {
    buy(u"600000", u"1000", u"10.00");
    buy(u"000001", u"100", u"8.00");
    buy(u"000001", u"100", u"8.00", other);
    sell(u"600000", u"1000", u"12.00");
    const std::vector<const Holding*> shown = holdings_with_units(holdings, *account);
    // The sold-out 600000 has no units and the other account's 000001 belongs elsewhere, so one
    // holding is left.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->code, u"000001");
    EXPECT_EQ(shown[0]->account, account);
    // The order is that of first purchase, not of the codes, so 600000 comes before 000001.
    EXPECT_EQ(codes_held(holdings, *account), (std::vector<std::u16string>{u"600000", u"000001"}));
}

}  // namespace
}  // namespace pw
