#pragma once

#include <string>

#include "store/account_list.h"

namespace pw {

struct AccountValues {
    std::u16string name;
    std::u16string kind_text;
    std::u16string bank;
    std::u16string phone;
    std::u16string password_memo;
    uint16_t kind = 0;
};

// A new account at the end of the list with the next id and balance 0; none when the list is full.
Account* add_account(AccountList& accounts, AccountValues values);

}  // namespace pw
