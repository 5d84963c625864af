#pragma once

#include <QRect>
#include <QStringList>
#include <functional>

#include "screen_kit/screen_host.h"

namespace pw {

// A button above a screen's list, named "button0x…" by its id as the tests find it; it goes with
// the screen, and `clicked` runs only while `screen` lives.
void add_screen_button(ScreenHost& host, QObject* screen, int id, const QString& text, QRect place,
                       std::function<void()> clicked);

// A drop-down above a screen's list, named "combo0x…" by its id; `activated` gets the index of
// each item chosen, also of the item it shows already, while `screen` lives. It goes with the
// screen.
void add_screen_combo(ScreenHost& host, QObject* screen, int id, const QStringList& items,
                      QRect place, std::function<void(int index)> activated);

}  // namespace pw
