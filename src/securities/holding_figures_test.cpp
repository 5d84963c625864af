#include "securities/holding_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "securities/securities_fixture.h"

namespace pw {
namespace {

class HoldingFiguresTest : public testing::SecuritiesBook {
  protected:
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
        // commission 42.00, transfer fee 1.00, stamp tax 24.00; break-even 10.123
        {"shares", u"600000", u"1000", u"10.00", u"67.00", u"1944.00", u"1877.00", u"10.12",
         u"18.67"},
        // worth 990.00 at the close: commission 1.98 on that value; break-even 98.196 + 0.00198
        {"bond", u"010107", u"1000", u"98.00", u"1.98", u"8.04", u"6.06", u"98.20", u"0.62"},
        // the minimum commission of 5.00 and stamp tax 1.60; break-even 7.064 + 0.066
        {"below the minimum commission", u"000001", u"100", u"7.00", u"6.60", u"93.60", u"87.00",
         u"7.13", u"12.32"},
    };
    for (const Case& c : cases) {
        buy(c.code, c.quantity, c.price);
        const HoldingFigures figures = figures_of(c.code);
        EXPECT_EQ(money(figures.selling_fees), c.fees) << c.what;
        EXPECT_EQ(money(figures.floating_profit), c.floating) << c.what;
        EXPECT_EQ(money(figures.profit_after_fees), c.after_fees) << c.what;
        EXPECT_EQ(money(figures.break_even_price), c.break_even) << c.what;
        EXPECT_EQ(money(figures.yield_percent), c.yield) << c.what;
    }
}

TEST_F(HoldingFiguresTest, TheWorkedExampleKeepsItsUnroundedPrices) {
    buy(u"600000", u"1000", u"10.00");
    const Holding& holding = holding_of(u"600000");
    EXPECT_EQ(money(holding.market_value), u"12000.00");
    EXPECT_EQ(money(holding.average_price), u"10.06");
    EXPECT_DOUBLE_EQ(figures_of(u"600000").break_even_price, 10.056 + 67.0 / 1000);
}

TEST_F(HoldingFiguresTest, BonusSharesAloneCostNothingAndYieldZero) {
    bonus(u"600000", u"1000");
    const HoldingFigures figures = figures_of(u"600000");
    EXPECT_EQ(money(figures.floating_profit), u"12000.00");
    EXPECT_EQ(money(figures.profit_after_fees), u"11933.00");
    EXPECT_EQ(money(figures.yield_percent), u"0.00");
}

TEST_F(HoldingFiguresTest, AHoldingSoldToNothingGivesOnlyFiniteFigures) {
    buy(u"600000", u"1000", u"10.00");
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
    std::erase_if(store.fee_schedules.records,
                  [](const FeeSchedule& schedule) { return schedule.market_type == u"沪市股票"; });
    const HoldingFigures figures = figures_of(u"600000");
    EXPECT_EQ(money(figures.selling_fees), u"0.00");
    EXPECT_EQ(money(figures.profit_after_fees), u"1944.00");
    EXPECT_EQ(money(figures.break_even_price), u"10.06");
}

}  // namespace
}  // namespace pw
