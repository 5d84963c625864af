#pragma once

#include "store/fee_schedule_list.h"

namespace pw {

// Empties the list and appends the ten schedules of a new book, Shenzhen first, then Shanghai,
// at today's rules: stamp tax on sales of shares only, a transfer fee on the value of shares,
// online commission.
void create_default_fee_schedules(FeeScheduleList& schedules);

// The same ten schedules at the handheld's rules, which data files without fee rules of their
// own keep.
void create_original_fee_schedules(FeeScheduleList& schedules);

// Today's rules for the schedule of one market type; none for a name not among the ten.
const FeeSchedule* current_fee_schedule(std::u16string_view market_type);

}  // namespace pw
