#pragma once

#include <QObject>

#include "securities/holdings.h"
#include "shell/screen_list.h"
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

    // Rows in collection order again, the total recomputed, the summary repainted.
    void fill();

  private:
    AccountListScreen(ScreenHost& host, Store& store, HoldingLists& holdings);

    void new_account();
    void edit_account();
    void delete_account_with_confirmation();
    void after_change(bool changed);

    ScreenHost& host_;
    Store& store_;
    HoldingLists& holdings_;
    ScreenList list_;
};

}  // namespace pw
