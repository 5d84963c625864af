#pragma once

#include <optional>
#include <string>

#include "common/user_message.h"
#include "store/active_book.h"
#include "store/store.h"

namespace pw {

// What the account dialog holds when "确定" is pressed.
struct AccountForm {
    std::u16string name;
    int kind_index = 0;  // in the book's kind list
    std::u16string bank;
    std::u16string phone;  // the opening funds as typed, in the securities book
    std::u16string password_memo;
    Date opening_date;  // securities book
};

// The first failed check; the focus goes back to the name field. A full collection is refused
// here, before anything is stored: an account the file cannot hold, or opening funds the journal
// cannot hold.
std::optional<UserMessage> check_account_form(const Store& store, const AccountForm& form,
                                              const Account* editing, ActiveBook book);

// Saves a checked form: a new account (with its opening funds in the securities book) when
// `editing` is none, else the changed account. A changed securities account has its
// opening-funds record rewritten in place; if that record is gone it is made anew. An opening-
// funds text that is no number gives 0 for a new account and leaves an edited one's amount.
// Balances are recomputed for the book afterwards.
Account* save_account_form(Store& store, const AccountForm& form, Account* editing,
                           ActiveBook book);

}  // namespace pw
