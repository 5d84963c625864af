#pragma once

class QComboBox;

namespace pw {

// Keeps the names in a combo readable whole: its list opens as wide as its longest item (up to
// the device screen, where the popup is kept), an item still too long is elided with its whole
// text as a tooltip, and the closed box, when its text is cut, shows the whole of it as a tooltip.
void keep_combo_names_whole(QComboBox& combo);

}  // namespace pw
