#pragma once

class QWidget;

namespace pw {

// Dialog 434: the personal income tax on one amount of income of one of the eleven kinds. It
// reads and writes no record and keeps nothing.
void run_income_tax_calculator(QWidget* screen);

}  // namespace pw
