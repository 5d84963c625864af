/*
 * Turns a stored trade into the plain values that the detail dialog shows.
 */
#include "securities_reports/trade_detail.h"

#include <cmath>
#include <cstdlib>

#include "prices/closing_prices.h"
#include "securities_reports/activity_text.h"

namespace pw {

TradeDetail trade_detail(const Transaction& trade, const ClosingPriceList& prices) {
    const ClosingPrice* price = find_closing_price(prices, trade.code);
    // The quantity is widened before its sign is dropped, so even the lowest value of a narrower
    // type has a size. Profit alone may stay negative.
    return {.date = trade.date,
            .activity = std::u16string(activity_text(trade.kind)),
            .code = trade.code,
            .name = price ? price->name : std::u16string(),
            .quantity = std::llabs(static_cast<long long>(trade.quantity)),
            .price = trade.price,
            .fees = trade.fees,
            .amount = std::fabs(trade.other_amount),
            .profit = trade.realized};
}

}  // namespace pw
