#pragma once

#include <vector>

#include "common/date.h"
#include "store/journal.h"

namespace pw {

// What the entry moves on this account: `other_amount` when the account is its other side.
double booked_amount(const Transaction& entry, const Account& account);

// The records naming the account on either side, dated within the range, in journal order.
std::vector<Transaction*> entries_of_account(Journal& journal, const Account& account,
                                             ListRange range, const Date& today);
// The sum of what the entries move on the account: the list's footer total.
double entries_total(const std::vector<Transaction*>& entries, const Account& account);

}  // namespace pw
