#pragma once

class QWidget;

namespace pw {

// Dialog 106: the amount a time deposit pays out at maturity. Reads and writes no record.
void run_deposit_calculator(QWidget* screen);

}  // namespace pw
