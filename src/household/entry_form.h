#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/refusal.h"
#include "household/entries.h"
#include "store/store.h"

namespace pw {

// The fields of the entry dialog that a refusal can send the focus back to.
enum class EntryField { target_account, amount };

// What the entry dialog shows and holds when "确定" is pressed.
struct EntryForm {
    EntryKind kind = EntryKind::income;  // the tab
    Date date;
    Category* category = nullptr;  // the chosen item of the category list
    Account* target = nullptr;     // the chosen item of the target-account list
    std::u16string amount;         // as typed
    // The amount as the record holds it, without its sign, while the field shows it unchanged: the
    // field's two decimals must not round a stored 1.005 to 1.00.
    std::optional<double> exact_amount;
    TransferDirection direction = TransferDirection::in;
    std::u16string note;
};

// What the dialog's two lists offer, in the order of their items: the categories not set aside
// and the other household accounts of `account`. A record opened for a change keeps what it names
// even when the lists would not offer it (a category set aside, a foreign file's odd other side):
// it is added at the end.
struct EntryChoices {
    std::vector<Category*> categories;
    std::vector<Account*> targets;
};
EntryChoices entry_choices(Store& store, const Account& account, const EntryForm& shown,
                           bool editing);

// The dialog's first texts: a new income dated `today`, or the entry as `account` books it (the
// amount without its sign, a transfer's direction from the booked amount and its other account
// as the target; a transfer names no category, an income or expense no target).
EntryForm entry_form_of(const Transaction* editing, const Account& account, const Date& today);

// The inputs to book on `account`, or the first refusal: a new entry the journal has no room for,
// a transfer without a target account.
CheckResult<EntryInputs, EntryField> check_entry_form(const Journal& journal, const EntryForm& form,
                                                      Account& account, bool adding);

}  // namespace pw
