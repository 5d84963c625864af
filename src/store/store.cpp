/*
 * Empties a store so that pointers go first: the current account and the journal before the
 * accounts they refer to.
 */
#include "store/store.h"

namespace pw {

void clear_store(Store& store) {
    store.current_account = nullptr;
    store.journal.reset();
    store.memos.reset();
    store.accounts.reset();
    store.fee_schedules.records.clear();
    store.closing_prices.reset();
    store.categories.reset();
    store.currencies.reset();
    store.entry_origins.clear();
    store.password_check.clear();
}

}  // namespace pw
