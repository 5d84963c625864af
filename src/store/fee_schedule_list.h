#pragma once

#include <deque>

#include "store/records.h"

namespace pw {

// The fee schedules in order of addition: the fee settings dialog maps tab n to position n, and the
// trade logic finds a schedule by its market-type name, first match. References stay valid.
struct FeeScheduleList {
    std::deque<FeeSchedule> records;
};

// False when the list is full.
bool append_fee_schedule(FeeScheduleList& schedules, FeeSchedule schedule);

}  // namespace pw
