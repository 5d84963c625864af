#include "accounts/accounts.h"

namespace pw {

Account* add_account(AccountList& accounts, AccountValues values) {
    Account account;
    account.name = std::move(values.name);
    account.kind_text = std::move(values.kind_text);
    account.bank = std::move(values.bank);
    account.phone = std::move(values.phone);
    account.password_memo = std::move(values.password_memo);
    account.kind = values.kind;
    return accounts.add(std::move(account));
}

}  // namespace pw
