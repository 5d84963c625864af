#pragma once

#include <vector>

#include "calculators/repayment_schedule.h"

class QWidget;

namespace pw {

// Dialog 109: the rows of a repayment schedule and their totals, until the user closes it.
void run_repayment_schedule(QWidget* screen, const std::vector<RepaymentRow>& rows);

}  // namespace pw
