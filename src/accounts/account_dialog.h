#pragma once

#include "store/active_book.h"
#include "store/store.h"

class QWidget;

namespace pw {

// Dialog 112: a new account (`editing` none) or the changed one, in the active book's form.
// Returns true when the account was saved.
bool run_account_dialog(QWidget* screen, Store& store, Account* editing, ActiveBook book);

}  // namespace pw
