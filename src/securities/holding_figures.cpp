#include "securities/holding_figures.h"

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

// A holding of no units has no fees per unit to add.
double fees_per_unit(double fees, int32_t quantity) {
    return quantity == 0 ? 0.0 : fees / quantity;
}

}  // namespace

HoldingFigures holding_figures(const FeeScheduleList& schedules, const Holding& holding) {
    HoldingFigures figures;
    figures.selling_fees = estimated_selling_fees(schedules, holding);
    figures.floating_profit = holding.market_value - holding.cost;
    figures.profit_after_fees = figures.floating_profit - figures.selling_fees;
    figures.break_even_price =
        holding.average_price + fees_per_unit(figures.selling_fees, holding.quantity);
    if (holding.cost != 0.0) figures.yield_percent = figures.profit_after_fees / holding.cost * 100;
    return figures;
}

}  // namespace pw
