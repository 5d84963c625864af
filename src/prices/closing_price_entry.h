#pragma once

#include <optional>
#include <string>

#include "common/user_message.h"
#include "prices/closing_prices.h"

namespace pw {

// What the closing-price entry holds when "添加" is pressed, as typed.
struct ClosingPriceForm {
    std::u16string code;
    std::u16string name;
    std::u16string price;
};

// "添加": the code's first 7 units, the name's first 11 and the price read from the first 6 (0
// when they do not start with a number). A code that has a record changes the price of the first
// such record and nothing else, since the name is asked only for a new security; any other code is
// appended with the typed name. Nothing is checked: an empty code or name is stored as typed.
// A new code that would pass the list's limit is refused: the message says why. A typed price is
// of `today`.
std::optional<UserMessage> enter_closing_price(ClosingPriceList& prices,
                                               const ClosingPriceForm& form, const Date& today);

}  // namespace pw
