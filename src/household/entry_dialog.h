#pragma once

#include "store/store.h"

class QWidget;

namespace pw {

// Dialog 114: a new entry on `account` (`editing` none) or the changed entry, booked from the side
// of `account`. Returns true when the entry was stored.
bool run_entry_dialog(QWidget* screen, Store& store, Account& account, Transaction* editing);

}  // namespace pw
