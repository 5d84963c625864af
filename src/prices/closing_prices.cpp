/*
 * Forwards the closing-price operations to the list passed in and keeps no state of its own.
 */
#include "prices/closing_prices.h"

namespace pw {

// The list is const but the record is not: the import changes a record through this pointer.
ClosingPrice* find_closing_price(const ClosingPriceList& prices, std::u16string_view code) {
    return prices.find(code);
}

ClosingPrice* add_closing_price(ClosingPriceList& prices, std::u16string code, std::u16string name,
                                double price) {
    return prices.add(std::move(code), std::move(name), price);
}

void update_closing_price(ClosingPriceList& prices, ClosingPrice& record, std::u16string code,
                          std::u16string name, double price) {
    prices.update(record, std::move(code), std::move(name), price);
}

void reset_closing_prices(ClosingPriceList& prices) {
    prices.reset();
}

}  // namespace pw
