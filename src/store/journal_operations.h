#pragma once

#include <string>

#include "store/account_list.h"
#include "store/active_book.h"
#include "store/journal.h"

namespace pw {

// Every money movement goes through these operations, which keep each account's balance equal to
// the sum of the amounts of the records that name it.

struct EntryValues {
    Date date;
    Account* account = nullptr;
    Account* other_account = nullptr;
    Category* category = nullptr;
    double amount = 0.0;
    double other_amount = 0.0;
    uint16_t kind = 0;
    std::u16string note;
};

struct SecuritiesValues {
    Date date;
    Account* account = nullptr;
    Account* other_account = nullptr;
    double amount = 0.0;
    double other_amount = 0.0;
    uint16_t book = static_cast<uint16_t>(Book::securities);
    std::u16string code;
    double commission = 0.0;
    double fees = 0.0;
    double realized = 0.0;
    double price = 0.0;
    int32_t quantity = 0;
    uint16_t kind = 0;
    std::u16string note;
};

// A household entry. None when the journal is full.
Transaction* journal_add_entry(Journal& journal, EntryValues values);
// A securities record (callers pass book 1). None when the journal is full.
Transaction* journal_add_securities_record(Journal& journal, SecuritiesValues values);

// Rewrite a record in place: the old contribution is taken off the old accounts and the new one
// put on the new accounts. The record keeps its id and its place, even when its year changes.
void journal_change_entry(Journal& journal, Transaction& record, EntryValues values);
void journal_change_securities_record(Journal& journal, Transaction& record,
                                      SecuritiesValues values);

// Reverses the record's contribution and removes it. False when it is not in the journal.
bool journal_remove(Journal& journal, const Transaction* record);

// Removes every record that names the account on either side, reversing their contributions
// (a transfer's counterpart gets its money back). Returns how many went.
size_t journal_remove_records_of(Journal& journal, const Account* account);

// A record read from the data file: it keeps its id and its stamp is renewed to the time of the
// load.
Transaction* journal_restore_record(Journal& journal, Transaction loaded, const Date& loaded_at);

// Rebuilds every balance from the journal, in journal order. Bonus-share records (kind 5) carry no
// money in the securities book and count only while the household book is active.
void recompute_balances(AccountList& accounts, const Journal& journal, ActiveBook active_book);

}  // namespace pw
