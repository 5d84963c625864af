#pragma once

#include "store/records.h"

namespace pw {

// The reminder after `memo.next_date`, one period on: 7 or 14 calendar days later, or 1, 2, 3, 6
// or 12 months later on the start date's day, clamped to the last day of a shorter month (so a
// monthly memo of 31 January goes to 28 or 29 February, then 31 March, then 30 April: stepping
// from the clamped day would drift to the 28th for good). The time of day is kept. A memo that
// does not repeat (one-time, or a code outside the list) has no later reminder: its start date.
Date next_reminder_date(const Memo& memo);

// The user has seen the due reminder. A repeating memo moves on one period; one that does not
// repeat ends on its start date. Either is finished once its next reminder is on or after its end
// date.
void acknowledge_reminder(Memo& memo);

}  // namespace pw
