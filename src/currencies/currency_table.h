#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/id_list.h"

namespace pw {

// Both a free place (the file counts in 16 bits) and a free id: past the last one the 32-bit
// counter would wrap to 0 and ids would repeat.
bool currency_table_has_room(const CurrencyTable& currencies);

// A new currency at the end with the next id; none when the table has no room.
Currency* add_currency(CurrencyTable& currencies, std::u16string name, double rate);
// A currency read from the data file keeps its id; the counter still advances by one.
Currency* restore_currency(CurrencyTable& currencies, Currency currency);
Currency* find_currency(const CurrencyTable& currencies, uint32_t id);
void update_currency(Currency& currency, std::u16string name, double rate);

// Another currency than `excluded` has exactly this name (unit by unit).
bool currency_name_taken(const CurrencyTable& currencies, std::u16string_view name,
                         const Currency* excluded);

// The currencies of the B-share accounts, "美元" (Shanghai) and "港元" (Shenzhen): the rate
// dialog never deletes them.
bool is_base_currency(const Currency& currency);

enum class CurrencyDeleteResult { done = 0, not_in_table = -1, base_currency = -2 };

// Removes the currency unless it is a base currency.
CurrencyDeleteResult delete_currency_from_dialog(CurrencyTable& currencies,
                                                 const Currency* currency);

// Empties the table, sets the counter to 0 and adds the thirteen default currencies.
void create_default_currencies(CurrencyTable& currencies);

}  // namespace pw
