#pragma once

#include "store/fee_schedule_list.h"

namespace pw {

// Empties the list and appends the ten default schedules, Shenzhen first, then Shanghai.
void create_default_fee_schedules(FeeScheduleList& schedules);

}  // namespace pw
