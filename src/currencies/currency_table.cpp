/*
 * Holds the rules for changing the currency table: when an entry may be added, which names clash,
 * which currencies cannot be deleted, and what the default set is. Storage is left to the table
 * itself. Adding and deleting report a refusal through their result, while restoring passes
 * straight to the table, and updating changes an entry in place without checking the name.
 */
#include "currencies/currency_table.h"

#include <algorithm>
#include <array>
#include <limits>

namespace pw {

// Needs both a free place and a counter below the 32-bit maximum, so a table that is not full can
// still refuse.
bool currency_table_has_room(const CurrencyTable& currencies) {
    return !currencies.full() && currencies.counter() < std::numeric_limits<uint32_t>::max();
}

Currency* add_currency(CurrencyTable& currencies, std::u16string name, double rate) {
    if (!currency_table_has_room(currencies)) return nullptr;
    return currencies.add({.id = 0, .name = std::move(name), .rate = rate});
}

Currency* restore_currency(CurrencyTable& currencies, Currency currency) {
    return currencies.restore(std::move(currency));
}

Currency* find_currency(const CurrencyTable& currencies, uint32_t id) {
    return currencies.find(id);
}

void update_currency(Currency& currency, std::u16string name, double rate) {
    currency.name = std::move(name);
    currency.rate = rate;
}

// The excluded entry is recognised by address, so pass the pointer to the entry in the table and
// not a copy. With null, every entry is compared.
bool currency_name_taken(const CurrencyTable& currencies, std::u16string_view name,
                         const Currency* excluded) {
    return std::any_of(currencies.begin(), currencies.end(), [&](const Currency& currency) {
        return &currency != excluded && currency.name == name;
    });
}

// Decided by the name alone; neither id nor rate plays a part.
bool is_base_currency(const Currency& currency) {
    return currency.name == u"美元" || currency.name == u"港元";
}

CurrencyDeleteResult delete_currency_from_dialog(CurrencyTable& currencies,
                                                 const Currency* currency) {
    // The null check has to precede the base currency check, which reads the entry.
    if (!currency) return CurrencyDeleteResult::not_in_table;
    if (is_base_currency(*currency)) return CurrencyDeleteResult::base_currency;
    return currencies.remove(currency) ? CurrencyDeleteResult::done
                                       : CurrencyDeleteResult::not_in_table;
}

void create_default_currencies(CurrencyTable& currencies) {
    struct DefaultCurrency {
        const char16_t* name;
        double rate;
    };
    static constexpr std::array<DefaultCurrency, 13> kDefaults{{
        {u"美元", 8.27},
        {u"港元", 1.06},
        {u"欧元", 7.54},
        {u"日元", 0.08},
        {u"英镑", 12.15},
        {u"马克", 3.86},
        {u"法国法郎", 1.15},
        {u"加拿大元", 5.5},
        {u"荷兰盾", 3.42},
        {u"瑞士法郎", 4.83},
        {u"澳大利亚元", 4.7},
        {u"新加坡元", 4.77},
        {u"台币", 0.27},
    }};
    // Resetting comes first because add_currency checks only for room, not for names already
    // present.
    currencies.reset();
    for (const DefaultCurrency& currency : kDefaults) {
        add_currency(currencies, currency.name, currency.rate);
    }
}

}  // namespace pw
