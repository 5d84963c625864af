#pragma once

#include "securities/holdings.h"
#include "store/fee_schedule_list.h"

namespace pw {

// What a holding would bring if it were sold whole at its closing price.
struct HoldingFigures {
    double selling_fees = 0.0;       // estimated: the fees of that sale
    double floating_profit = 0.0;    // market value less cost
    double profit_after_fees = 0.0;  // the same less the selling fees
    double break_even_price = 0.0;   // the lowest price, in cents, that sells back the cost
    double yield_percent = 0.0;      // profit after fees per 100 of cost; 0 when nothing was paid
};

// The fees follow the schedule of the holding's market type; without one there are none.
HoldingFigures holding_figures(const FeeScheduleList& schedules, const Holding& holding);

}  // namespace pw
