#pragma once

#include "store/id_list.h"

class QWidget;

namespace pw {

// Dialog 108: converts an amount between renminbi and a currency of the table at the currency's
// rate. It changes nothing and keeps nothing.
void run_currency_calculator(QWidget* screen, const CurrencyTable& currencies);

}  // namespace pw
