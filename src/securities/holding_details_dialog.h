#pragma once

#include "securities/holdings.h"
#include "store/fee_schedule_list.h"

class QWidget;

namespace pw {

// Dialog 132: the figures of one holding at its closing price, with the fees a sale of all of it
// would cost. Only shows; "ok" closes it.
void run_holding_details_dialog(QWidget* screen, const FeeScheduleList& schedules,
                                const Holding& holding);

}  // namespace pw
