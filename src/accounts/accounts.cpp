/*
 * Creates, overwrites, deletes and looks up accounts in the list and journal the caller passes in.
 * New accounts go through the same field copy as edited ones. Journal records refer to accounts by
 * address, so deletion clears the journal first and opening funds are found by comparing pointers.
 */
#include "accounts/accounts.h"

#include <utility>

#include "accounts/account_kinds.h"
#include "store/journal_operations.h"

namespace pw {

bool account_name_taken(const AccountList& accounts, std::u16string_view name,
                        const Account* editing, ActiveBook book) {
    for (const Account& account : accounts) {
        // Skipping `editing` lets an account keep its own name; with null no account is skipped.
        // An equal name in the other book does not count.
        if (&account != editing && kind_in_book(account.kind, book) && account.name == name) {
            return true;
        }
    }
    return false;
}

Account* add_account(AccountList& accounts, AccountValues values) {
    Account account;
    update_account(account, std::move(values));
    return accounts.add(std::move(account));
}

void update_account(Account& account, AccountValues values) {
    account.name = std::move(values.name);
    account.kind_text = std::move(values.kind_text);
    account.bank = std::move(values.bank);
    account.phone = std::move(values.phone);
    account.password_memo = std::move(values.password_memo);
    account.kind = values.kind;
}

bool delete_account(AccountList& accounts, Journal& journal, Account* account) {
    bool listed = false;
    // Only addresses are compared and `account` is not read, so null or an account already removed
    // ends in false.
    for (const Account& candidate : accounts) listed = listed || &candidate == account;
    if (!listed) return false;
    // Runs while the account still exists, so that no record is left pointing to a removed one.
    journal_remove_records_of(journal, account);
    return accounts.remove(account);
}

Transaction* add_opening_funds(Journal& journal, Account& account, const Date& date,
                               double amount) {
    return journal_add_securities_record(journal, {.date = date,
                                                   .account = &account,
                                                   .amount = amount,
                                                   .kind = securities_kind::opening_funds});
}

const Transaction* find_opening_funds(const Journal& journal, const Account& account) {
    for (const Transaction& record : journal) {
        if (record.kind == securities_kind::opening_funds && record.account == &account)
            return &record;
    }
    return nullptr;
}

Transaction* find_opening_funds(Journal& journal, const Account& account) {
    // The cast is sound because the journal came in as non-const; as_const picks the overload
    // above and so avoids endless recursion.
    return const_cast<Transaction*>(find_opening_funds(std::as_const(journal), account));
}

}  // namespace pw
