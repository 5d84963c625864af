/*
 * Declares free functions over a `ClosingPriceList` that the caller owns, so callers need not use
 * its members directly.
 */
#pragma once

#include <string>
#include <string_view>

#include "store/closing_price_list.h"

namespace pw {

// The closing-price operations the screens and the import use.
ClosingPrice* find_closing_price(const ClosingPriceList& prices, std::u16string_view code);
// Returns null when the record cannot be added, which the import reports as a full table.
ClosingPrice* add_closing_price(ClosingPriceList& prices, std::u16string code, std::u16string name,
                                double price);
void update_closing_price(ClosingPriceList& prices, ClosingPrice& record, std::u16string code,
                          std::u16string name, double price);
void reset_closing_prices(ClosingPriceList& prices);

}  // namespace pw
