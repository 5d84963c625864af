#pragma once

#include <QObject>

#include "screen_kit/screen_list.h"
#include "securities/holdings.h"
#include "store/store.h"

namespace pw {

// Screen 0 of both books: the accounts of the active book with their balances and currencies,
// the total under them, and the ways to open, create, change and delete an account.
class AccountListScreen : public QObject {
    Q_OBJECT

  public:
    static constexpr int kListId = 0x8805;

    // Builds the screen in place of the current one.
    static AccountListScreen* open(ScreenHost& host, Store& store, HoldingLists& holdings);

  private:
    AccountListScreen(ScreenHost& host, Store& store, HoldingLists& holdings);

    std::vector<Account*> accounts_of_the_book();
    bool remove(Account& account);

    ScreenHost& host_;
    Store& store_;
    HoldingLists& holdings_;
    ScreenList<Account> list_;
};

}  // namespace pw
