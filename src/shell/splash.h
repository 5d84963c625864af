#pragma once

class QWidget;

namespace pw {

// The splash picture (product name and maker) in the middle of the client area.
QWidget* create_splash(QWidget* client_area);

// Shows the splash for `milliseconds`, then removes it.
void show_splash(QWidget* client_area, int milliseconds);

}  // namespace pw
