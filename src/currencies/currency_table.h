#pragma once

#include <string>

#include "store/id_list.h"

namespace pw {

// A new currency at the end with the next id; none when the table is full.
Currency* add_currency(CurrencyTable& currencies, std::u16string name, double rate);
Currency* find_currency(const CurrencyTable& currencies, uint32_t id);
// Empties the table, sets the counter to 0 and adds the thirteen default currencies.
void create_default_currencies(CurrencyTable& currencies);

}  // namespace pw
