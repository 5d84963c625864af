/*
 * Turns what was typed for an entry into the signed fields of a journal record and hands them to
 * the journal operations. Creating and changing both go through entry_values, so the sign rules
 * are the same for a new and an edited entry.
 */
#include "household/entries.h"

#include "household/categories.h"
#include "store/journal_operations.h"

namespace pw {
EntryValues entry_values(CategoryList& categories, const EntryInputs& inputs) {
    EntryValues values{.date = inputs.date,
                       .account = inputs.account,
                       .kind = static_cast<uint16_t>(inputs.kind),
                       .note = inputs.note};
    switch (inputs.kind) {
        case EntryKind::income:
            // The other account and amount keep their defaults here and for an expense, so a
            // target left in the inputs is ignored.
            values.category = inputs.category;
            values.amount = inputs.amount;
            break;
        case EntryKind::expense:
            values.category = inputs.category;
            // A typed -5 therefore becomes +5.
            values.amount = -inputs.amount;
            break;
        case EntryKind::transfer:
            values.other_account = inputs.target;
            values.category = find_transfer_category(categories);
            values.amount =
                inputs.direction == TransferDirection::in ? inputs.amount : -inputs.amount;
            // Derived from the signed amount, so the two sides sum to zero: 50 going out gives -50
            // here and 50 there.
            values.other_amount = -values.amount;
            break;
    }
    return values;
}

Transaction* create_entry(Store& store, const EntryInputs& inputs) {
    return journal_add_entry(store.journal, entry_values(store.categories, inputs));
}

void change_entry(Store& store, Transaction& entry, const EntryInputs& inputs) {
    journal_change_entry(store.journal, entry, entry_values(store.categories, inputs));
}

void delete_entry(Store& store, const Transaction& entry) {
    journal_remove(store.journal, &entry);
}

}  // namespace pw
