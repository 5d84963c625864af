/*
 * Turns the typed form into a changed or an appended record and stamps it with the day.
 */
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
                                               const ClosingPriceForm& form, const Date& today) {
    // Cut before the lookup, so a typed 12345678 finds the record 1234567.
    std::u16string code = first_units(form.code, kCodeUnits);
    const double price = read_number(first_units(form.price, kPriceUnits));
    ClosingPrice* record = find_closing_price(prices, code);
    if (record) {
        // Passes the record's own name back, which drops the typed one.
        update_closing_price(prices, *record, std::move(code), record->name, price);
    } else if (!(record = add_closing_price(prices, std::move(code),
                                            first_units(form.name, kNameUnits), price))) {
        return UserMessage{u"收盘价记录已满(65535条)，不能再增加记录！", u"警告",
                           MessageIcon::warning};
    }
    // `record` is the found or the new one here, so both get the date; the time of day in `today`
    // is left out.
    record->priced_on = make_date(today.year, today.month, today.day);
    return std::nullopt;
}

}  // namespace pw
