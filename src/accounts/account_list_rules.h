#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/account_list.h"
#include "store/active_book.h"

namespace pw {

// The rows of the account list: the accounts of the book, in collection order.
std::vector<Account*> accounts_of_book(AccountList& accounts, ActiveBook book);

// The figure under the list: the balances (household book), or their sum in renminbi by the fixed
// factors (securities book).
double account_list_total(const std::vector<Account*>& rows, ActiveBook book);

// The column sorts: names by code units, balances by their difference cut to a whole number (so
// balances closer than 1 are equal), currencies all equal; reversed while the flag is set.
int compare_accounts(const Account& a, const Account& b, int column, bool flipped);
// The same orders from keys read once a row: the balance, or the name.
std::optional<double> account_sort_key(const Account& account, int column);
const std::u16string* account_text_key(const Account& account, int column);

// The account picker: the current account first, then every other account of the book.
std::vector<Account*> account_picker_items(AccountList& accounts, Account& current,
                                           ActiveBook book);

}  // namespace pw
