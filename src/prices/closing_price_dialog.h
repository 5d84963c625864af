#pragma once

#include "store/closing_price_list.h"

class QWidget;

namespace pw {

// Dialog 435, command 40063: a closing price typed in. True when "添加" stored it, so that the
// caller rebuilds the holdings at the new price.
bool run_closing_price_dialog(QWidget* screen, ClosingPriceList& prices);

}  // namespace pw
