#pragma once

#include <QObject>
#include <vector>

#include "securities/holdings.h"
#include "store/store.h"

namespace pw {

class ListView;
class Shell;

// Screen 0 of both books: the accounts of the active book with their balances and currencies,
// the total under them, and the ways to open, create, change and delete an account.
class AccountListScreen : public QObject {
    Q_OBJECT

  public:
    static constexpr int kListId = 0x8805;

    // Builds the screen in place of the current one.
    static AccountListScreen* open(Shell& shell, Store& store, HoldingLists& holdings);

    ListView* list() const { return list_; }
    // Rows in collection order again, the total recomputed, the summary repainted.
    void fill();

  private:
    AccountListScreen(Shell& shell, Store& store, HoldingLists& holdings, ListView* list);

    Account* account_at(int row) const;
    void new_account();
    void edit_account();
    void delete_account_with_confirmation();
    void sort_by(int column);
    void activate(int row);
    void after_change();

    Shell& shell_;
    Store& store_;
    HoldingLists& holdings_;
    ListView* list_;
};

}  // namespace pw
