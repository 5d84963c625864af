/*
 * Picks, totals and orders accounts for the list and the picker. Both selections filter by
 * kind_in_book and return pointers into the caller's AccountList, so they hold no copies and must
 * not outlive those accounts.
 */
#include "accounts/account_list_rules.h"

#include "accounts/account_kinds.h"

namespace pw {

std::vector<Account*> accounts_of_book(AccountList& accounts, ActiveBook book) {
    std::vector<Account*> rows;
    for (Account& account : accounts) {
        if (kind_in_book(account.kind, book)) rows.push_back(&account);
    }
    return rows;
}

double account_list_total(const std::vector<Account*>& rows, ActiveBook book) {
    double total = 0.0;
    for (const Account* account : rows) {
        // A securities balance of 100 with kind 5 adds 100 * 1.06 = 106; a household balance is
        // added as it is.
        total += book == ActiveBook::securities ? account->balance * renminbi_factor(account->kind)
                                                : account->balance;
    }
    return total;
}

int compare_accounts(const Account& a, const Account& b, int column, bool flipped) {
    int result = 0;
    if (column == 0) {
        result = a.name.compare(b.name);
        result = result < 0 ? -1 : result > 0 ? 1 : 0;
    } else if (column == 1) {
        const double difference = a.balance - b.balance;
        // 12.5 against 11.8 differs by 0.7 and counts as equal, while 12.5 against 11.5 gives 1.
        result = difference >= 1.0 ? 1 : difference <= -1.0 ? -1 : 0;
    }
    return flipped ? -result : result;
}

std::optional<double> account_sort_key(const Account& account, int column) {
    if (column != 1) return std::nullopt;
    return account.balance;
}

const std::u16string* account_text_key(const Account& account, int column) {
    // Points at the account's own name, so the key is valid no longer than the account.
    return column == 0 ? &account.name : nullptr;
}

std::vector<Account*> account_picker_items(AccountList& accounts, Account& current,
                                           ActiveBook book) {
    std::vector<Account*> items{&current};
    for (Account& account : accounts) {
        // Skips the current account by address, since it already leads the list.
        if (&account != &current && kind_in_book(account.kind, book)) items.push_back(&account);
    }
    return items;
}

}  // namespace pw
