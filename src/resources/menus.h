#pragma once

#include "platform/menu_template.h"

namespace pw {

// The menu bars 102, 125, 126, 140, 141, 156, 157 and 171 and the held-item popups 154 and 158.
const MenuBarTemplate& menu_bar_resource(int number);
const PopupTemplate& popup_resource(int number);

}  // namespace pw
