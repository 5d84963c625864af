#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QComboBox;

namespace pw {
class DeviceDialog;
class MenuBar;
}  // namespace pw

namespace pw::testing {

// Taps the menu bar as a user does: the button, or the button and then the item of its popup.
// Qt goes on inside the button or the popup after the command returns, which is what a command
// that replaces its own bar must survive.
void choose_from_menu_bar(MenuBar& bar, int command);

// Widgets that ended themselves are deleted once control is back in the event loop; tests that
// look for what is left call this first.
void finish_deferred_deletes();

// Empties the field and types into it as a user does: its key filter applies.
void retype(DeviceDialog& dialog, int id, const QString& keys);

// A tap on a control of the dialog (a button, a radio button, a check box).
void tap(DeviceDialog& dialog, int id);

// The texts of the message boxes shown while scripting, in order.
std::vector<std::u16string> shown_message_texts();

// Chooses an item of a combo as a user does: the combo's list opens and the item is tapped.
void choose_combo_item(QComboBox& combo, int index);

// The texts of a drop-down list's items, in order.
QStringList items_of(DeviceDialog& dialog, int id);

}  // namespace pw::testing
