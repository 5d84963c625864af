#pragma once

namespace pw {
class MenuBar;
}

namespace pw::testing {

// Taps the menu bar as a user does: the button, or the button and then the item of its popup.
// Qt goes on inside the button or the popup after the command returns, which is what a command
// that replaces its own bar must survive.
void choose_from_menu_bar(MenuBar& bar, int command);

// Widgets that ended themselves are deleted once control is back in the event loop; tests that
// look for what is left call this first.
void finish_deferred_deletes();

}  // namespace pw::testing
