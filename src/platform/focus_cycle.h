#pragma once

class QWidget;

namespace pw {

// Tab and Shift+Tab within `container` (a dialog, the file choice): the focus goes round its own
// controls and never wanders to the screen beneath. Returns true: the key is used.
bool move_focus_within(QWidget& container, bool next);

}  // namespace pw
