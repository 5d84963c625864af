#pragma once

#include <QWidget>

namespace pw {

// A widget may be ending itself: the menu item that replaces its own menu bar, the picture button
// that clears its own screen. Qt is still inside that widget's event when the command returns, so
// the widget is hidden now and deleted once control is back in the event loop.
inline void remove_widget_later(QWidget* widget) {
    widget->hide();
    widget->deleteLater();
}

}  // namespace pw
