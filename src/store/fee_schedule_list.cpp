/*
 * Adds schedules at the end, so earlier ones keep their positions, and refuses at the limit.
 */
#include "store/fee_schedule_list.h"

#include "store/collection_limits.h"

namespace pw {

bool append_fee_schedule(FeeScheduleList& schedules, FeeSchedule schedule) {
    if (schedules.records.size() >= kMaxRecords) return false;
    schedules.records.push_back(std::move(schedule));
    return true;
}

}  // namespace pw
