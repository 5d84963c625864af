#pragma once

#include <string>
#include <vector>

#include "common/date.h"
#include "common/transfer_direction.h"
#include "store/account_entries.h"
#include "store/journal_operations.h"
#include "store/store.h"

namespace pw {

enum class EntryKind : uint16_t {
    income = household_kind::income,
    expense = household_kind::expense,
    transfer = household_kind::transfer,
};

// What the entry dialog books: `amount` is the number typed, before the kind's sign rule.
struct EntryInputs {
    EntryKind kind = EntryKind::income;
    Date date;
    Account* account = nullptr;    // the account whose list is open
    Account* target = nullptr;     // transfers only
    Category* category = nullptr;  // income and expense only
    double amount = 0.0;
    TransferDirection direction = TransferDirection::in;  // transfers only
    std::u16string note;
};

// The record's fields for these inputs: an expense stores −x, a transfer x coming in and −x going
// out with the opposite on the target, under the transfer category.
EntryValues entry_values(CategoryList& categories, const EntryInputs& inputs);

// None when the journal is full.
Transaction* create_entry(Store& store, const EntryInputs& inputs);
// Rewrites the entry in place, possibly as another kind; the open account becomes its `account`.
void change_entry(Store& store, Transaction& entry, const EntryInputs& inputs);
void delete_entry(Store& store, const Transaction& entry);

}  // namespace pw
