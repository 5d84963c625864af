/*
 * Checks compute_trade_fees against amounts worked by hand. Two table tests look up schedules by
 * market type, price each row and compare all four resulting figures, printing the row's label on
 * a mismatch. A last test builds its own schedule to isolate the surcharge.
 */
#include "securities/trade_fees.h"

#include <gtest/gtest.h>

#include "securities/fee_schedules.h"
#include "securities/market_types.h"

namespace pw {
namespace {

// The rows cover both sides of each minimum. Buying for 800.00 in Shenzhen gives a commission of
// 2.80, raised to 5.00, and with 1.60 stamp tax the fees are 6.60. The same purchase in Shanghai
// pays the higher minimum of 10.00 and a transfer fee raised from 0.10 to 1.00, so 12.60.
TEST(ComputeTradeFees, MatchesTheWorkedExamplesToTheCent) {
    FeeScheduleList schedules;
    create_original_fee_schedules(schedules);
    // The lookups are dereferenced unchecked, so the list has to hold a schedule for each of these
    // three market types.
    const FeeSchedule& shanghai = *fee_schedule_for(schedules, MarketType::shanghai_shares);
    const FeeSchedule& shenzhen = *fee_schedule_for(schedules, MarketType::shenzhen_shares);
    const FeeSchedule& bonds = *fee_schedule_for(schedules, MarketType::shanghai_bonds);
    // The value is given directly here rather than computed from quantity and price, so these rows
    // test the fee arithmetic alone: the bond row passes 985.00 for 1,000 units at 98.50.
    struct Case {
        const char* what;
        const FeeSchedule& schedule;
        double value;
        int64_t quantity;
        TradeDirection direction;
        double commission, transfer_fee, total_fees, amount_total;
    } const cases[] = {
        {"buy 1000 600000 at 10.00", shanghai, 10000.00, 1000, TradeDirection::buy, 35.00, 1.00,
         56.00, 10056.00},
        {"sell 400 at 12.00", shanghai, 4800.00, 400, TradeDirection::sell, 16.80, 1.00, 27.40,
         4772.60},
        {"sell 2500 at 4.37", shanghai, 10925.00, 2500, TradeDirection::sell, 38.24, 2.50, 62.59,
         10862.41},
        {"buy 100 000001 at 8.00", shenzhen, 800.00, 100, TradeDirection::buy, 5.00, 0.00, 6.60,
         806.60},
        {"buy 100 600000 at 8.00", shanghai, 800.00, 100, TradeDirection::buy, 10.00, 1.00, 12.60,
         812.60},
        {"bond 1000 at 98.50", bonds, 985.00, 1000, TradeDirection::buy, 1.97, 0.00, 1.97, 986.97},
        {"nothing traded", shanghai, 0.00, 0, TradeDirection::buy, 10.00, 0.00, 10.00, 10.00},
    };
    for (const Case& c : cases) {
        const TradeFees fees = compute_trade_fees(c.schedule, c.value, c.quantity, c.direction);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, which absorbs binary noise from
        // adding fees to the value but still fails on a difference of one cent.
        EXPECT_DOUBLE_EQ(fees.commission, c.commission) << c.what;
        EXPECT_DOUBLE_EQ(fees.transfer_fee, c.transfer_fee) << c.what;
        EXPECT_DOUBLE_EQ(fees.total_fees, c.total_fees) << c.what;
        EXPECT_DOUBLE_EQ(fees.amount_total, c.amount_total) << c.what;
    }
}

// Today's rules, worked by hand: commission 0.025 % (5.00 at least), the seller's stamp tax of
// 0.05 % on shares, a transfer fee of 0.001 % of a share trade's value; none on funds.
TEST(ComputeTradeFees, PricesTodaysTradesToTheCent) {
    FeeScheduleList schedules;
    create_default_fee_schedules(schedules);
    struct Case {
        const char* what;
        MarketType type;
        double quantity, price;
        TradeDirection direction;
        double commission, transfer_fee, total_fees, amount_total;
    } const cases[] = {
        {"buy 1000 600519 at 10.00", MarketType::shanghai_shares, 1000, 10.00, TradeDirection::buy,
         5.00, 0.10, 5.10, 10005.10},
        {"sell them at 11.00", MarketType::shanghai_shares, 1000, 11.00, TradeDirection::sell, 5.00,
         0.11, 10.61, 10989.39},
        {"buy 300750 in Shenzhen", MarketType::shenzhen_shares, 200, 180.00, TradeDirection::buy,
         9.00, 0.36, 9.36, 36009.36},
        {"sell it", MarketType::shenzhen_shares, 200, 190.00, TradeDirection::sell, 9.50, 0.38,
         28.88, 37971.12},
        {"buy an ETF", MarketType::shanghai_funds, 10000, 4.00, TradeDirection::buy, 10.00, 0.00,
         10.00, 40010.00},
        {"sell it, no stamp tax", MarketType::shanghai_funds, 10000, 4.10, TradeDirection::sell,
         10.25, 0.00, 10.25, 40989.75},
        {"buy a convertible bond", MarketType::shanghai_bonds, 1000, 120.50, TradeDirection::buy,
         0.24, 0.00, 0.24, 1205.24},
        {"sell it", MarketType::shanghai_bonds, 1000, 130.00, TradeDirection::sell, 0.26, 0.00,
         0.26, 1299.74},
    };
    for (const Case& c : cases) {
        // The market type matters to the value: the bond row expects 1,000 units at 120.50 to be
        // worth 1,205.00, not 120,500.00, because the price is per 100 units.
        const double value = trade_value(c.type, c.quantity, c.price);
        const TradeFees fees = compute_trade_fees(*fee_schedule_for(schedules, c.type), value,
                                                  static_cast<int64_t>(c.quantity), c.direction);
        EXPECT_DOUBLE_EQ(fees.commission, c.commission) << c.what;
        EXPECT_DOUBLE_EQ(fees.transfer_fee, c.transfer_fee) << c.what;
        EXPECT_DOUBLE_EQ(fees.total_fees, c.total_fees) << c.what;
        EXPECT_DOUBLE_EQ(fees.amount_total, c.amount_total) << c.what;
    }
}

// A commission of 1.00 plus the surcharge of 2.50 gives 3.50. The fields left out must add nothing
// for this to hold, and a surcharge counted twice would give 6.00.
TEST(ComputeTradeFees, AddsTheSurchargeOnce) {
    const FeeSchedule schedule{.commission_rate = 0.001, .surcharge = 2.5};
    EXPECT_DOUBLE_EQ(compute_trade_fees(schedule, 1000, 100, TradeDirection::sell).total_fees, 3.5);
}

}  // namespace
}  // namespace pw
