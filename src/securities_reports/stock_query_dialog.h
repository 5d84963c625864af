#pragma once

#include "securities/holdings.h"

class QWidget;

namespace pw {

// Dialog 169: asks for a security code until one is found among the holdings of any account.
// The holding found, or none when the user cancelled.
const Holding* run_stock_query_dialog(QWidget* screen, const HoldingLists& holdings);

}  // namespace pw
