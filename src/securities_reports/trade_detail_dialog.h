#pragma once

#include "store/closing_price_list.h"
#include "store/records.h"

class QWidget;

namespace pw {

// Dialog 168: one trade of the profit-and-loss list. Only shows: a date picked in it is dropped,
// and "ok" closes it.
void run_trade_detail_dialog(QWidget* screen, const ClosingPriceList& prices,
                             const Transaction& trade);

}  // namespace pw
