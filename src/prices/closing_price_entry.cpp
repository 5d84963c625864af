#include "prices/closing_price_entry.h"

#include "common/number_reading.h"
#include "common/text.h"

namespace pw {
namespace {

constexpr size_t kCodeUnits = 7;
constexpr size_t kNameUnits = 11;
// All that the field takes: the handheld read one character fewer, so 1999.99 became 1999.9.
constexpr size_t kPriceUnits = 7;

}  // namespace

std::optional<UserMessage> enter_closing_price(ClosingPriceList& prices,
                                               const ClosingPriceForm& form) {
    std::u16string code = first_units(form.code, kCodeUnits);
    const double price = read_number(first_units(form.price, kPriceUnits));
    if (ClosingPrice* existing = find_closing_price(prices, code)) {
        update_closing_price(prices, *existing, std::move(code), existing->name, price);
        return std::nullopt;
    }
    if (!add_closing_price(prices, std::move(code), first_units(form.name, kNameUnits), price)) {
        return UserMessage{u"收盘价记录已满(65535条)，不能再增加记录！", u"警告",
                           MessageIcon::warning};
    }
    return std::nullopt;
}

}  // namespace pw
