/*
 * Picks an account's trades out of the journal and adds them up. The screen passes the picked
 * entries on to the sums, which take them as they come and filter nothing again.
 */
#include "securities_reports/profit_and_loss.h"

#include <cmath>
#include <cstdlib>

#include "store/account_entries.h"

namespace pw {

bool shows_in_profit_and_loss(uint16_t kind) {
    switch (kind) {
        case securities_kind::buy:
        case securities_kind::sell:
        case securities_kind::rights_issue:
        case securities_kind::bonus_shares:
        case securities_kind::dividend:
        case securities_kind::new_issue:
            return true;
        default:
            return false;
    }
}

std::vector<Transaction*> profit_and_loss_entries(Journal& journal,
                                                  const ProfitAndLossFilter& filter) {
    std::vector<Transaction*> entries;
    // Without this a null account would match records that have no other account.
    if (!filter.account) return entries;
    for (Transaction& record : journal) {
        // A record counts for the account on either side of it.
        if ((record.account == filter.account || record.other_account == filter.account) &&
            shows_in_profit_and_loss(record.kind) &&
            in_list_range(record.date, filter.range, filter.today) &&
            (!filter.code || record.code == *filter.code)) {
            // Points into the journal, so the result is good only while those records stay in
            // place.
            entries.push_back(&record);
        }
    }
    return entries;
}

ProfitAndLossSums profit_and_loss_sums(const std::vector<Transaction*>& entries,
                                       const Account& account) {
    ProfitAndLossSums sums;
    for (const Transaction* entry : entries) {
        // Absolute, so a purchase of 10056 and a dividend of 120 make 10176.
        sums.traded_value += std::fabs(booked_amount(*entry, account));
        sums.fees += entry->fees;
        sums.quantity += std::llabs(static_cast<long long>(entry->quantity));
        if (entry->kind == securities_kind::dividend) sums.dividends += entry->other_amount;
        sums.profit += entry->realized;
    }
    return sums;
}

}  // namespace pw
