#pragma once

#include "securities/holdings.h"
#include "store/journal.h"

class QWidget;

namespace pw {

// Dialog 142: where the money of a securities account came from and where it stands. Only shows;
// "ok" closes it and a date chosen in its picker is forgotten. The caller brings the balances up
// to date first.
void run_account_details_dialog(QWidget* screen, const Journal& journal,
                                const HoldingLists& holdings, const Account& account);

}  // namespace pw
