/*
 * Keeps account balances in step with the journal. A record's effect is its two amounts on its two
 * accounts, applied with sign +1 when the record goes in and -1 when it goes out; a change takes
 * the old effect off, rewrites the record and puts the new one on. Additions check for room before
 * touching a balance, and removals touch balances only for records that really go.
 */
#include "store/journal_operations.h"

namespace pw {
namespace {

// What a record adds to the balances, kept apart so that it can be reversed after the record is
// gone.
struct Contribution {
    Account* account;
    double amount;
    Account* other_account;
    double other_amount;
};

Contribution contribution_of(const Transaction& record) {
    return {record.account, record.amount, record.other_account, record.other_amount};
}

// Either account may be null and is then skipped. When both sides name one account it gets both
// amounts: 10 and -3 move it by 7.
void apply(const Contribution& contribution, double sign) {
    if (contribution.account) contribution.account->balance += sign * contribution.amount;
    if (contribution.other_account) {
        contribution.other_account->balance += sign * contribution.other_amount;
    }
}

void apply_contribution(const Transaction& record, double sign) {
    apply(contribution_of(record), sign);
}

// Leaves the id alone and clears the securities fields, so that a securities record rewritten as a
// household entry keeps no old code, price or quantity.
void fill(Transaction& record, EntryValues values) {
    record.date = without_weekday_and_milliseconds(values.date);
    record.stamp = local_now();
    record.account = values.account;
    record.other_account = values.other_account;
    record.category = values.category;
    record.amount = values.amount;
    record.other_amount = values.other_amount;
    record.code.clear();
    record.price = 0.0;
    record.quantity = 0;
    record.commission = 0.0;
    record.fees = 0.0;
    record.realized = 0.0;
    record.kind = values.kind;
    record.book = static_cast<uint16_t>(Book::household);
    record.note = std::move(values.note);
}

// The counterpart for securities: the category is dropped, and the book is taken from the caller's
// values.
void fill(Transaction& record, SecuritiesValues values) {
    record.date = without_weekday_and_milliseconds(values.date);
    record.stamp = local_now();
    record.account = values.account;
    record.other_account = values.other_account;
    record.category = nullptr;
    record.amount = values.amount;
    record.other_amount = values.other_amount;
    record.code = std::move(values.code);
    record.price = values.price;
    record.quantity = values.quantity;
    record.commission = values.commission;
    record.fees = values.fees;
    record.realized = values.realized;
    record.kind = values.kind;
    record.book = values.book;
    record.note = std::move(values.note);
}

template <typename Values>
Transaction* add_record(Journal& journal, Values values) {
    // insert_new would refuse too, but only after the balances had already moved.
    if (journal.full()) return nullptr;
    Transaction record;
    fill(record, std::move(values));
    apply_contribution(record, +1.0);
    return journal.insert_new(std::move(record));
}

template <typename Values>
void change_record(Journal& journal, Transaction& record, Values values) {
    const uint16_t old_year = record.date.year;
    // The old effect must come off before fill overwrites the accounts and amounts it is computed
    // from.
    apply_contribution(record, -1.0);
    fill(record, std::move(values));
    apply_contribution(record, +1.0);
    // Placement depends on the year alone, so a new day or month within the same year needs no
    // rebuild.
    if (record.date.year != old_year) journal.year_changed();
}

}  // namespace

Transaction* journal_add_entry(Journal& journal, EntryValues values) {
    return add_record(journal, std::move(values));
}

Transaction* journal_add_securities_record(Journal& journal, SecuritiesValues values) {
    return add_record(journal, std::move(values));
}

void journal_change_entry(Journal& journal, Transaction& record, EntryValues values) {
    change_record(journal, record, std::move(values));
}

void journal_change_securities_record(Journal& journal, Transaction& record,
                                      SecuritiesValues values) {
    change_record(journal, record, std::move(values));
}

bool journal_remove(Journal& journal, const Transaction* record) {
    // Copied first because the removal destroys the record; the balances are touched only once the
    // removal has succeeded.
    const Contribution contribution = contribution_of(*record);
    if (!journal.remove(record)) return false;
    apply(contribution, -1.0);
    return true;
}

// The reversal runs as before_removal, while each record still exists. For a transfer of -100 on A
// and 100 on B, removing A's records also takes the 100 off B.
size_t journal_remove_records_of(Journal& journal, const Account* account) {
    return journal.remove_where(
        [account](const Transaction& record) {
            return record.account == account || record.other_account == account;
        },
        [](const Transaction& record) { apply_contribution(record, -1.0); });
}

// The record's account pointers must already be set, since its amounts go onto the balances here.
Transaction* journal_restore_record(Journal& journal, Transaction loaded, const Date& loaded_at) {
    if (journal.full()) return nullptr;
    loaded.stamp = loaded_at;
    apply_contribution(loaded, +1.0);
    return journal.insert_loaded(std::move(loaded));
}

// The list must hold every account the journal names: one outside it is not set to zero, so its
// sum would be added to its old balance.
void recompute_balances(AccountList& accounts, const Journal& journal, ActiveBook active_book) {
    for (Account& account : accounts) account.balance = 0.0;
    const bool count_bonus_shares = active_book == ActiveBook::household;
    for (const Transaction& record : journal) {
        if (record.kind == securities_kind::bonus_shares && !count_bonus_shares) continue;
        apply_contribution(record, +1.0);
    }
}

}  // namespace pw
