#pragma once

#include <string>

#include "store/category_list.h"
#include "store/closing_price_list.h"
#include "store/entry_origins.h"
#include "store/fee_schedule_list.h"
#include "store/id_list.h"
#include "store/journal.h"

namespace pw {

// The whole data set: the seven collections, the password verifier and the current account.
// The program owns exactly one; tests build their own.
struct Store {
    CurrencyTable currencies;
    CategoryList categories;
    ClosingPriceList closing_prices;
    FeeScheduleList fee_schedules;
    AccountList accounts;
    Journal journal;
    MemoList memos;
    EntryOrigins entry_origins;     // of imported entries, kept in the file's additions
    std::u16string password_check;  // empty: no password
    Account* current_account = nullptr;

    Store() = default;
    // Records point into the collections; a copy would point into the wrong ones.
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
};

// Empties every collection and counter and forgets the password.
void clear_store(Store& store);

}  // namespace pw
