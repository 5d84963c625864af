/*
 * Exact-name searches in container order that return a pointer to the store's own record, so a
 * change made through it reaches the store.
 */
#include "testing/store_lookup.h"

namespace pw::testing {

Account* account_named(Store& store, std::u16string_view name) {
    for (Account& account : store.accounts)
        if (account.name == name) return &account;
    return nullptr;
}

Category* category_named(Store& store, std::u16string_view name) {
    for (Category& category : store.categories)
        if (category.name == name) return &category;
    return nullptr;
}

}  // namespace pw::testing
