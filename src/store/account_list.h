#pragma once

#include "store/id_list.h"

namespace pw {

// None for id 0 or an id no account has.
inline Account* find_account(const AccountList& accounts, uint32_t id) {
    return accounts.find(id);
}

}  // namespace pw
