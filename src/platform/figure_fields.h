#pragma once

#include "common/number_text.h"
#include "platform/device_dialog.h"
#include "platform/qt_text.h"

namespace pw {

// How dialogs show figures: money with two decimals, counts as whole numbers.
inline void show_money(DeviceDialog& dialog, int id, double value) {
    dialog.set_text(id, to_qstring(money_text(value)));
}

inline void show_count(DeviceDialog& dialog, int id, long long count) {
    dialog.set_text(id, to_qstring(count_text(count)));
}

}  // namespace pw
