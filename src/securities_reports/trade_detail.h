#pragma once

#include <string>

#include "common/date.h"
#include "store/closing_price_list.h"
#include "store/records.h"

namespace pw {

// What the trade detail shows of one trade: sizes without their direction, the security's name
// from its closing price (empty when the code has none).
struct TradeDetail {
    Date date;
    std::u16string activity;
    std::u16string code;
    std::u16string name;
    long long quantity = 0;
    double price = 0.0;
    double fees = 0.0;
    double amount = 0.0;
    double profit = 0.0;
};

TradeDetail trade_detail(const Transaction& trade, const ClosingPriceList& prices);

}  // namespace pw
