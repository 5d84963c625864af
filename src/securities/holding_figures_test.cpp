/*
 * Checks the sale estimate of a holding from end to end: records go into the fixture's book, the
 * holding they build is passed to holding_figures with the book's fee schedules, and the results
 * are compared with hand-worked amounts. Most comparisons go through money, which gives two
 * decimals, so they hold to the cent. Purchases must come before any change that should affect
 * only the estimate, because purchase fees become part of the cost. The later tests cover the
 * cases where cost, quantity or schedule is absent.
 */
#include "securities/holding_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "securities/fee_schedules.h"
#include "securities/market_types.h"
#include "securities/trade_fees.h"
#include "testing/securities_fixture.h"

namespace pw {
namespace {

class HoldingFiguresTest : public testing::SecuritiesBook {
  protected:
    // Stores bonus shares with neither a price nor an amount, so the units join the holding at no
    // cost.
    void bonus(const std::u16string& code, const std::u16string& quantity) {
        store_new(check_bonus_shares(
            context(), {.date = make_date(2003, 7, 1), .code = code, .quantity = quantity}));
    }

    HoldingFigures figures_of(const std::u16string& code) {
        return holding_figures(store.fee_schedules, holding_of(code));
    }
};

TEST_F(HoldingFiguresTest, EstimatesTheFeesOfSellingTheWholeHoldingAtTheClose) {
    struct Case {
        const char* what;
        std::u16string code, quantity, price;
        std::u16string fees, floating, after_fees, break_even, yield;
    } const cases[] = {
        // commission 42.00, transfer fee 1.00, stamp tax 24.00; a sale at 10.12 brings 10,063.34
        // of the 10,056.00 paid, one at 10.11 only 10,053.39
        {"shares", u"600000", u"1000", u"10.00", u"67.00", u"1944.00", u"1877.00", u"10.12",
         u"18.67"},
        // worth 990.00 at the close: commission 1.98 on that value; 981.96 paid, which a sale at
        // 98.40 per 100 brings back (984.00 less 1.97), one at 98.39 not (981.93)
        {"bond", u"010107", u"1000", u"98.00", u"1.98", u"8.04", u"6.06", u"98.40", u"0.62"},
        // the minimum commission of 5.00 and stamp tax 1.60; 706.40 paid, 706.57 back at 7.13
        {"below the minimum commission", u"000001", u"100", u"7.00", u"6.60", u"93.60", u"87.00",
         u"7.13", u"12.32"},
    };
    // The cases share one book, but each buys a different code, so no case adds to the holding of
    // another.
    for (const Case& c : cases) {
        buy(c.code, c.quantity, c.price);
        const HoldingFigures figures = figures_of(c.code);
        EXPECT_EQ(money(figures.selling_fees), c.fees) << c.what;
        EXPECT_EQ(money(figures.floating_profit), c.floating) << c.what;
        EXPECT_EQ(money(figures.profit_after_fees), c.after_fees) << c.what;
        EXPECT_EQ(money(figures.break_even_price), c.break_even) << c.what;
        // Yield is measured on the cost, not on the market value: 1877.00 of 10056.00 is 18.67 per
        // 100 for the shares.
        EXPECT_EQ(money(figures.yield_percent), c.yield) << c.what;
    }
}

TEST_F(HoldingFiguresTest, TheWorkedExampleKeepsItsUnroundedPrices) {
    buy(u"600000", u"1000", u"10.00");
    const Holding& holding = holding_of(u"600000");
    EXPECT_EQ(money(holding.market_value), u"12000.00");
    EXPECT_EQ(money(holding.average_price), u"10.06");
    // Here the double itself must be 10.12, within the few last-place units the macro allows. A
    // price such as 10.1199 would look right through money and still fail.
    EXPECT_DOUBLE_EQ(figures_of(u"600000").break_even_price, 10.12);
}

// Selling at the break-even price returns the cost after the sale's fees, a cent less does not:
// a bond quoted per 100 of face value, and a share at today's rules.
TEST_F(HoldingFiguresTest, TheBreakEvenPriceSellsBackTheCostToTheCent) {
    const struct {
        const char* what;
        bool todays_rules;
        std::u16string code, price, cost, break_even;
    } cases[] = {
        {"the worked bond purchase", false, u"010107", u"98.50", u"986.97", u"98.90"},
        {"a share at today's rules", true, u"600000", u"10.00", u"10005.10", u"10.02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The schedules must change before the purchase, whose fees enter the cost: 1000 shares at
        // 10.00 then cost 10005.10 instead of 10056.00. The change stays in the store, so a case
        // that needs the fixture's schedules has to run before this one.
        if (c.todays_rules) create_default_fee_schedules(store.fee_schedules);
        buy(c.code, u"1000", c.price);
        const Holding& holding = holding_of(c.code);
        // The break-even price rests on the cost, so a wrong cost ends the test here rather than
        // showing up as a puzzling price.
        ASSERT_EQ(money(holding.cost), c.cost);
        const double price = figures_of(c.code).break_even_price;
        EXPECT_EQ(money(price), c.break_even);
        const FeeSchedule& schedule = *fee_schedule_for(store.fee_schedules, holding.type);
        // Net proceeds of selling the whole holding at a given price. For the bond at 98.90 per
        // 100, 1000 units are worth 989.00 and bring 987.02 after a commission of 1.98, enough for
        // the 986.97 paid.
        const auto proceeds = [&](double at) {
            const double value = trade_value(holding.type, holding.quantity, at);
            return compute_trade_fees(schedule, value, holding.quantity, TradeDirection::sell)
                .amount_total;
        };
        EXPECT_GE(proceeds(price), holding.cost);
        // Together with the line above this pins the price from both sides: at 98.89 the bond
        // brings only 986.92.
        EXPECT_LT(proceeds(price - 0.01), holding.cost);
    }
}

TEST_F(HoldingFiguresTest, BonusSharesAloneCostNothingAndYieldZero) {
    bonus(u"600000", u"1000");
    const HoldingFigures figures = figures_of(u"600000");
    EXPECT_EQ(money(figures.floating_profit), u"12000.00");
    EXPECT_EQ(money(figures.profit_after_fees), u"11933.00");
    // With a cost of 0 the yield has no base to divide by, so it is reported as 0 although the
    // profit is 11933.00.
    EXPECT_EQ(money(figures.yield_percent), u"0.00");
}

TEST_F(HoldingFiguresTest, AHoldingSoldToNothingGivesOnlyFiniteFigures) {
    buy(u"600000", u"1000", u"10.00");
    // The sold-out holding stays in the lists with quantity and cost both 0, the two values that a
    // price per unit and a yield would divide by.
    sell(u"600000", u"1000", u"12.00");
    const HoldingFigures figures = figures_of(u"600000");
    for (const double figure :
         {figures.selling_fees, figures.floating_profit, figures.profit_after_fees,
          figures.break_even_price, figures.yield_percent}) {
        EXPECT_TRUE(std::isfinite(figure)) << figure;
    }
    EXPECT_EQ(money(figures.break_even_price), u"0.00");
    EXPECT_EQ(money(figures.yield_percent), u"0.00");
}

TEST_F(HoldingFiguresTest, AMarketWithoutAScheduleCostsNoFees) {
    buy(u"600000", u"1000", u"10.00");
    // Removed only after the purchase, so the 56.00 of purchase fees remain in the cost and the
    // profit is still 12000.00 less 10056.00.
    std::erase_if(store.fee_schedules.records,
                  [](const FeeSchedule& schedule) { return schedule.market_type == u"沪市股票"; });
    const HoldingFigures figures = figures_of(u"600000");
    EXPECT_EQ(money(figures.selling_fees), u"0.00");
    EXPECT_EQ(money(figures.profit_after_fees), u"1944.00");
    // Even without fees the price is a whole cent that covers the cost: 10.06 brings 10060.00,
    // while 10.05 brings only 10050.00 of the 10056.00.
    EXPECT_EQ(money(figures.break_even_price), u"10.06");
}

}  // namespace
}  // namespace pw
