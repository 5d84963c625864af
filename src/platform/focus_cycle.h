#pragma once

class QWidget;

namespace pw {

// The keys that move within a container (a dialog, the file choice) and never leave it.

// Tab and Shift+Tab within `container` (a dialog, the file choice): the focus goes round its own
// controls and never wanders to the screen beneath. Returns true: the key is used.
bool move_focus_within(QWidget& container, bool next);

// Return on a push button of `container` that has the focus presses it: the button the user
// means. False when the focus is elsewhere.
bool click_focused_button(QWidget& container);

}  // namespace pw
