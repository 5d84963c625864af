#pragma once

#include <functional>

#include "store/id_list.h"

class QWidget;

namespace pw {

// How the rate dialog ended.
enum class RateDialogResult {
    closed,          // "退出", nothing changed
    saved,           // the currency was added or changed
    deleted,         // "删除" confirmed and the currency removed
    delete_refused,  // "删除" confirmed for a base currency, which stays
};

// Dialog 117: changes `editing`, or (editing none) adds a currency. `before_delete` runs just
// before a confirmed delete touches the table, so that whatever shows the currency lets go of it.
RateDialogResult run_rate_dialog(QWidget* screen, CurrencyTable& currencies, Currency* editing,
                                 std::function<void()> before_delete);

}  // namespace pw
