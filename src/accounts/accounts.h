#pragma once

#include <string>

#include "store/account_list.h"
#include "store/active_book.h"
#include "store/journal.h"

namespace pw {

struct AccountValues {
    std::u16string name;
    std::u16string kind_text;
    std::u16string bank;
    std::u16string phone;
    std::u16string password_memo;
    uint16_t kind = 0;
};

// True when another account of the active book has exactly this name (code units compared).
bool account_name_taken(const AccountList& accounts, std::u16string_view name,
                        const Account* editing, ActiveBook book);

// A new account at the end of the list with the next id and balance 0; none when the list is full.
Account* add_account(AccountList& accounts, AccountValues values);
// Overwrites the six fields; id and balance stay.
void update_account(Account& account, AccountValues values);

// Removes every journal record that names the account, then the account. False when the account
// is not in the list. The caller rebuilds the holdings in the securities book.
bool delete_account(AccountList& accounts, Journal& journal, Account* account);

// The opening-funds record of a securities account (kind 12).
Transaction* add_opening_funds(Journal& journal, Account& account, const Date& date, double amount);
Transaction* find_opening_funds(Journal& journal, const Account& account);
const Transaction* find_opening_funds(const Journal& journal, const Account& account);

}  // namespace pw
