/*
 * Lists the journal records that touch one account and sums what they move on it, telling accounts
 * apart by address.
 */
#include "store/account_entries.h"

namespace pw {

double booked_amount(const Transaction& entry, const Account& account) {
    // Addresses are compared, so a copy of the account never matches and yields `amount`.
    return entry.other_account == &account ? entry.other_amount : entry.amount;
}

std::vector<Transaction*> entries_of_account(Journal& journal, const Account& account,
                                             ListRange range, const Date& today) {
    std::vector<Transaction*> entries;
    for (Transaction& record : journal) {
        // A record with the account on both sides is listed once.
        if ((record.account == &account || record.other_account == &account) &&
            in_list_range(record.date, range, today)) {
            entries.push_back(&record);
        }
    }
    return entries;
}

double entries_total(const std::vector<Transaction*>& entries, const Account& account) {
    double total = 0.0;
    for (const Transaction* entry : entries) total += booked_amount(*entry, account);
    return total;
}

}  // namespace pw
