#pragma once

#include <string>

#include "common/refusal.h"
#include "household/entries.h"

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
    TransferDirection direction = TransferDirection::in;
    std::u16string note;

    friend bool operator==(const EntryForm&, const EntryForm&) = default;
};

// The dialog's first texts: a new income dated `today`, or the entry as `account` books it (the
// amount without its sign, a transfer's direction from the booked amount and its other account
// as the target).
EntryForm entry_form_of(const Transaction* editing, const Account& account, const Date& today);

// The inputs to book on `account`, or the first refusal: a new entry the journal has no room for,
// a transfer without a target account.
CheckResult<EntryInputs, EntryField> check_entry_form(const Journal& journal, const EntryForm& form,
                                                      Account& account, bool adding);

}  // namespace pw
