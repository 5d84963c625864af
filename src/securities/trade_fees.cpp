#include "securities/trade_fees.h"

#include "common/money.h"

namespace pw {

TradeFees compute_trade_fees(const FeeSchedule& schedule, double value, int64_t quantity,
                             TradeDirection direction) {
    TradeFees fees;
    fees.commission = round2(value * schedule.commission_rate);
    if (fees.commission < schedule.min_commission) fees.commission = schedule.min_commission;
    double transfer_fee = schedule.transfer_fee * static_cast<double>(quantity) / 1000.0;
    // The exchange charges at least 1.00 once any transfer fee is due.
    if (transfer_fee > 0.0 && transfer_fee < 1.0) transfer_fee = 1.0;
    fees.transfer_fee = round2(transfer_fee);
    fees.total_fees = round2(value * schedule.stamp_tax_rate + fees.commission + fees.transfer_fee +
                             schedule.surcharge);
    fees.amount_total =
        direction == TradeDirection::buy ? value + fees.total_fees : value - fees.total_fees;
    return fees;
}

}  // namespace pw
