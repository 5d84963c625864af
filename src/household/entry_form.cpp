/*
 * Converts between a stored entry and the form the dialog edits, and decides what its lists offer.
 * entry_form_of shows a record from the side of one account, with the amount unsigned;
 * check_entry_form turns the form into inputs or a refusal. The sign is put back later, by
 * entry_values, from the kind and direction.
 */
#include "household/entry_form.h"

#include <algorithm>
#include <cmath>

#include "accounts/account_kinds.h"
#include "common/number_reading.h"
#include "common/number_text.h"

namespace pw {
namespace {

// A record of no household kind (from a foreign file) opens as an income.
EntryKind kind_of(const Transaction& entry) {
    const bool household = entry.kind >= static_cast<uint16_t>(EntryKind::income) &&
                           entry.kind <= static_cast<uint16_t>(EntryKind::transfer);
    return household ? static_cast<EntryKind>(entry.kind) : EntryKind::income;
}

template <typename T>
bool contains(const std::vector<T*>& items, const T* item) {
    // Compares addresses, so two categories with the same name count as different items.
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

EntryChoices entry_choices(Store& store, const Account& account, const EntryForm& shown,
                           bool editing) {
    EntryChoices choices;
    // Taken by reference because the choices keep pointers to the store's own elements; they are
    // valid only as long as those stay in place.
    for (Category& category : store.categories) {
        if (category.reserved == 0) choices.categories.push_back(&category);
    }
    for (Account& other : store.accounts) {
        // The open account is left out, so a transfer to itself is not offered.
        if (&other != &account && kind_in_book(other.kind, ActiveBook::household))
            choices.targets.push_back(&other);
    }
    const bool transfer = shown.kind == EntryKind::transfer;
    // A change must be able to show what the record names, or confirming it would lose that. A
    // null category is added too, as a blank choice, whereas a null target is not.
    if (editing && !transfer && !contains(choices.categories, shown.category))
        choices.categories.push_back(shown.category);
    if (editing && transfer && shown.target && !contains(choices.targets, shown.target))
        choices.targets.push_back(shown.target);
    return choices;
}

EntryForm entry_form_of(const Transaction* editing, const Account& account, const Date& today) {
    if (!editing) return {.date = today};
    EntryForm form{.kind = kind_of(*editing), .date = editing->date, .note = editing->note};
    double shown = editing->amount;
    if (form.kind == EntryKind::transfer) {
        // For a record of -50 on A with B as the other side, B sees 50, so the target becomes A
        // and the direction `in`. An amount of 0 counts as coming in.
        shown = booked_amount(*editing, account);
        form.target = editing->account == &account ? editing->other_account : editing->account;
        form.direction = shown >= 0 ? TransferDirection::in : TransferDirection::out;
    } else {
        form.category = editing->category;
    }
    form.amount = money_text(std::fabs(shown));
    // Kept beside the text because money_text rounds; it spares an untouched amount that loss.
    form.exact_amount = std::fabs(shown);
    return form;
}

CheckResult<EntryInputs, EntryField> check_entry_form(const Journal& journal, const EntryForm& form,
                                                      Account& account, bool adding) {
    // Checked first, so a full journal is reported before a missing target.
    if (adding && journal.full()) {
        return Refusal<EntryField>{
            {u"收支记录已满(65535条)，不能再增加记录！", u"警告", MessageIcon::warning},
            EntryField::amount};
    }
    if (form.kind == EntryKind::transfer && !form.target) {
        return Refusal<EntryField>{{u"请选择转帐帐户!", u"警告!", MessageIcon::warning},
                                   EntryField::target_account};
    }
    // `account` is the open one, even if the record was booked from the other side. The target or
    // the category that the kind does not use is cleared, so a choice left on another tab is not
    // carried along. An exact amount wins over the text.
    return EntryInputs{.kind = form.kind,
                       .date = form.date,
                       .account = &account,
                       .target = form.kind == EntryKind::transfer ? form.target : nullptr,
                       .category = form.kind == EntryKind::transfer ? nullptr : form.category,
                       .amount = form.exact_amount.value_or(read_number(form.amount)),
                       .direction = form.direction,
                       .note = form.note};
}

}  // namespace pw
