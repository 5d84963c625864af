#pragma once

#include <QRect>

class QWidget;

namespace pw {

// Where a popup of `size`, asked for at `wanted`, stands inside `screen` (both in global
// coordinates): moved in as little as it takes, and no larger than the screen.
QRect place_inside(QRect wanted, QRect screen);

// Keeps every popup that opens from the device window `device_window` (menus, drop-down lists,
// the date picker's calendar, tooltips) inside its device screen, as the handheld could show
// nothing beyond it. Lives as long as the window.
void keep_popups_inside(QWidget* device_window, QWidget* device_screen);

}  // namespace pw
