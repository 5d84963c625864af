#pragma once

class QWidget;

namespace pw {

// Dialog 107, the loan calculator, over the device screen until the user closes it; its
// "还款表" shows the repayment schedule (dialog 109) over the same screen. It keeps nothing.
void run_loan_calculator(QWidget* screen);

}  // namespace pw
