#include "securities/holding_figures.h"

#include <algorithm>
#include <cmath>

#include "securities/market_types.h"
#include "securities/trade_fees.h"

namespace pw {
namespace {

// The market value already is the trade value of selling the units at the close, for bonds too
// (their quote per 100 of face value is divided out when the value is made); dividing it by 100
// once more would price the fees of a sale worth a hundredth of the holding.
double estimated_selling_fees(const FeeScheduleList& schedules, const Holding& holding) {
    const FeeSchedule* schedule = fee_schedule_for(schedules, holding.type);
    if (!schedule) return 0.0;
    return compute_trade_fees(*schedule, holding.market_value, holding.quantity,
                              TradeDirection::sell)
        .total_fees;
}

// What a sale of the whole holding at `price` brings after its fees.
double sale_proceeds(const FeeSchedule* schedule, const Holding& holding, double price) {
    const double value = trade_value(holding.type, holding.quantity, price);
    if (!schedule) return value;
    return compute_trade_fees(*schedule, value, holding.quantity, TradeDirection::sell)
        .amount_total;
}

// The lowest price in cents at which selling the whole holding returns its cost after the
// sale's fees; bonds are quoted per 100 of face value like their trades. The fees grow far more
// slowly than the value, so the value that leaves the cost after them is found in a few rounds,
// then settled to the cent against the fees the sale would really pay.
double break_even_price(const FeeSchedule* schedule, const Holding& holding) {
    if (holding.quantity <= 0) return 0.0;
    const double per_value = trade_value(holding.type, holding.quantity, 1.0);
    double value = holding.cost;
    for (int round = 0; round < 8; ++round)
        value = holding.cost + (value - sale_proceeds(schedule, holding, value / per_value));
    double cents = std::max(0.0, std::ceil(value / per_value * 100.0));
    for (int step = 0; step < 100 && cents > 0 &&
                       sale_proceeds(schedule, holding, (cents - 1) / 100.0) >= holding.cost;
         ++step)
        --cents;
    for (int step = 0; step < 100 && sale_proceeds(schedule, holding, cents / 100.0) < holding.cost;
         ++step)
        ++cents;
    return cents / 100.0;
}

}  // namespace

HoldingFigures holding_figures(const FeeScheduleList& schedules, const Holding& holding) {
    HoldingFigures figures;
    figures.selling_fees = estimated_selling_fees(schedules, holding);
    figures.floating_profit = holding.market_value - holding.cost;
    figures.profit_after_fees = figures.floating_profit - figures.selling_fees;
    figures.break_even_price = break_even_price(fee_schedule_for(schedules, holding.type), holding);
    if (holding.cost != 0.0) figures.yield_percent = figures.profit_after_fees / holding.cost * 100;
    return figures;
}

}  // namespace pw
