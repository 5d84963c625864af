#pragma once

#include <optional>
#include <string>

#include "accounts/accounts.h"
#include "common/refusal.h"
#include "store/active_book.h"
#include "store/store.h"

namespace pw {

// The fields of the account dialog that a refusal can send the focus back to.
enum class AccountField { name };

// What the account dialog shows and holds when "确定" is pressed.
struct AccountForm {
    std::u16string name;
    int kind_index = 0;  // in the book's kind list
    std::u16string bank;
    std::u16string phone;  // the opening funds as typed, in the securities book
    std::u16string password_memo;
    Date opening_date;  // securities book

    friend bool operator==(const AccountForm&, const AccountForm&) = default;
};

// What a checked form stores.
struct AccountToSave {
    AccountValues values;
    Date opening_date;                    // securities book
    std::optional<double> opening_funds;  // none when the typed text is no number
};

// The dialog's first texts: the account `editing`, or a new one of the book's first kind. In the
// securities book the date and the funds come from the account's opening-funds record (today and
// nothing when it has none).
AccountForm account_form_of(const Store& store, const Account* editing, ActiveBook book,
                            const Date& today);

// The values to store, or the first failed check, whose focus goes back to the name field. A
// full collection is refused here, before anything is stored: an account the file cannot hold, or
// opening funds the journal cannot hold.
CheckResult<AccountToSave, AccountField> check_account_form(const Store& store,
                                                            const AccountForm& form,
                                                            const Account* editing,
                                                            ActiveBook book);

// Stores a checked form: a new account (with its opening funds in the securities book) when
// `editing` is none, else the changed account. A changed securities account has its opening-funds
// record rewritten in place; if that record is gone it is made anew. Funds that were no number
// give 0 for a new record and leave an existing one's amount. Balances are recomputed for the book.
Account* save_account(Store& store, const AccountToSave& account, Account* editing,
                      ActiveBook book);

// Checks a form and stores it, for accounts made without the dialog; none when it is refused.
Account* save_account_form(Store& store, const AccountForm& form, Account* editing,
                           ActiveBook book);

}  // namespace pw
