#pragma once

#include "securities/holdings.h"
#include "store/journal_operations.h"

namespace pw {

// Stores what a trade dialog confirmed. A new record goes into the journal and, unless it only
// moves cash, into the holdings at once; a record under change is rewritten in place (the trade
// list rebuilds the holdings after its dialog closes). A sale's realised profit is taken at its
// place in the journal, as the rebuild takes it. None when the journal is full.
Transaction* store_securities_record(Store& store, HoldingLists& holdings, SecuritiesValues values,
                                     Transaction* under_change = nullptr);

// A sale or transfer out opened for change is suspended while its dialog is open: the holdings
// are rebuilt without it, so that its new quantity is measured against the holding as it stood
// before it. Other kinds are not suspended.
void suspend_for_change(HoldingLists& holdings, Store& store, const Transaction& record);

// A cancelled change puts a suspended record back into the holdings exactly as it was.
void resume_after_cancel(HoldingLists& holdings, Store& store, const Transaction& record);

}  // namespace pw
