#pragma once

#include <cstdint>

#include "store/records.h"

namespace pw {

enum class TradeDirection { buy, sell };

struct TradeFees {
    double commission = 0.0;
    double transfer_fee = 0.0;
    double total_fees = 0.0;    // stamp tax, commission, transfer fee and surcharge
    double amount_total = 0.0;  // value plus fees for a purchase, value less fees for a sale
};

// The costs of a trade of `value` over `quantity` whole units by the schedule of its market type.
TradeFees compute_trade_fees(const FeeSchedule& schedule, double value, int64_t quantity,
                             TradeDirection direction);

}  // namespace pw
