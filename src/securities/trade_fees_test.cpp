#include "securities/trade_fees.h"

#include <gtest/gtest.h>

#include "securities/market_types.h"

namespace pw {
namespace {

TEST(ComputeTradeFees, MatchesTheWorkedExamplesToTheCent) {
    FeeScheduleList schedules;
    create_default_fee_schedules(schedules);
    const FeeSchedule& shanghai = *fee_schedule_for(schedules, MarketType::shanghai_shares);
    const FeeSchedule& shenzhen = *fee_schedule_for(schedules, MarketType::shenzhen_shares);
    const FeeSchedule& bonds = *fee_schedule_for(schedules, MarketType::shanghai_bonds);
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
        EXPECT_DOUBLE_EQ(fees.commission, c.commission) << c.what;
        EXPECT_DOUBLE_EQ(fees.transfer_fee, c.transfer_fee) << c.what;
        EXPECT_DOUBLE_EQ(fees.total_fees, c.total_fees) << c.what;
        EXPECT_DOUBLE_EQ(fees.amount_total, c.amount_total) << c.what;
    }
}

TEST(ComputeTradeFees, AddsTheSurchargeOnce) {
    const FeeSchedule schedule{.commission_rate = 0.001, .surcharge = 2.5};
    EXPECT_DOUBLE_EQ(compute_trade_fees(schedule, 1000, 100, TradeDirection::sell).total_fees, 3.5);
}

}  // namespace
}  // namespace pw
