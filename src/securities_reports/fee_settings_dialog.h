#pragma once

#include "store/fee_schedule_list.h"

class QWidget;

namespace pw {

// Dialog 436, command 40061: edits the fee schedules in place, one market type per tab. The next
// trade computed uses what was stored; nothing else is recomputed.
void run_fee_settings_dialog(QWidget* screen, FeeScheduleList& schedules);

}  // namespace pw
