/*
 * Prices one trade from its value, its quantity and a fee schedule. Commission and transfer fee
 * are each rounded to the cent first, then join the stamp tax and surcharge in a total that is
 * rounded once. That total is added to what a buyer pays or taken from what a seller receives.
 */
#include "securities/trade_fees.h"

#include "common/money.h"

namespace pw {

namespace {

double transfer_fee_of(const FeeSchedule& schedule, double value, int64_t quantity) {
    if (schedule.transfer_fee_basis == TransferFeeBasis::trade_value)
        return round2(value * schedule.transfer_fee);
    // At 1.00 per 1,000 units, 2,500 units cost 2.50, while 400 units give 0.40 and are raised to
    // 1.00. A zero rate or zero quantity stays at 0.00.
    double fee = schedule.transfer_fee * static_cast<double>(quantity) / 1000.0;
    // The exchange charged at least 1.00 once any fee per 1,000 units was due.
    if (fee > 0.0 && fee < 1.0) fee = 1.0;
    return round2(fee);
}

double stamp_tax_of(const FeeSchedule& schedule, double value, TradeDirection direction) {
    if (schedule.stamp_tax_sides == StampTaxSides::sales_only && direction == TradeDirection::buy)
        return 0.0;
    return value * schedule.stamp_tax_rate;  // not rounded by itself
}

}  // namespace

TradeFees compute_trade_fees(const FeeSchedule& schedule, double value, int64_t quantity,
                             TradeDirection direction) {
    TradeFees fees;
    fees.commission = round2(value * schedule.commission_rate);
    // The minimum holds for a value of 0 too, so an empty trade can still cost 10.00.
    if (fees.commission < schedule.min_commission) fees.commission = schedule.min_commission;
    fees.transfer_fee = transfer_fee_of(schedule, value, quantity);
    // The stamp tax enters unrounded: selling for 10,925.00 at 0.002 gives 21.85 + 38.24 + 2.50 =
    // 62.59.
    fees.total_fees = round2(stamp_tax_of(schedule, value, direction) + fees.commission +
                             fees.transfer_fee + schedule.surcharge);
    fees.amount_total =
        direction == TradeDirection::buy ? value + fees.total_fees : value - fees.total_fees;
    return fees;
}

}  // namespace pw
