#pragma once

#include <cstdint>

#include "securities/holdings.h"
#include "store/store.h"

class QWidget;

namespace pw {

// What a trade dialog did to the journal.
enum class TradeOutcome { unchanged, stored, deleted };

// The dialog of one kind of securities record (1 to 11), for a new record of `account`. A new
// record goes into the holdings at once.
TradeOutcome run_new_trade_dialog(QWidget* screen, Store& store, HoldingLists& holdings,
                                  Account& account, uint16_t kind);

// The dialog that `record`'s kind chooses, showing the record; opening funds open the account
// dialog. The holdings are rebuilt afterwards, whatever happened.
TradeOutcome run_trade_change_dialog(QWidget* screen, Store& store, HoldingLists& holdings,
                                     Account& account, Transaction& record);

}  // namespace pw
