#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "platform/menu_template.h"

class QAction;
class QMenu;
class QToolButton;

namespace pw {

// The menu bar at the foot of the screen, built from its resource: every build starts with the
// resource's check marks. Commands go to the shell's command table.
class MenuBar : public QWidget {
    Q_OBJECT

  public:
    MenuBar(QWidget* parent, const MenuBarTemplate& bar, std::function<void(int)> on_command);

    int number() const { return number_; }
    bool is_checked(int command) const;
    void set_checked(int command, bool checked);
    // The texts of the buttons, left to right.
    QStringList button_texts() const;
    // Where the user taps for this command: its button, and the item of the button's popup
    // (none for a button that is a command itself). Null when the bar has no such command.
    QToolButton* button_of(int command) const;
    QAction* popup_item_of(int command) const;

    // The bar from the keyboard (F10): one menu of its buttons above the bar, a popup button's
    // items in a submenu; arrows move, Return chooses, Esc closes. Not while a dialog is up.
    void open_from_keyboard();

  private:
    struct Entry {
        QToolButton* button;
        QMenu* popup;  // none for a button that is a command itself
        int command;
    };

    int number_;
    std::vector<Entry> entries_;
    std::function<void(int)> on_command_;
    std::map<int, QAction*> actions_;
    std::map<int, QToolButton*> buttons_;
};

}  // namespace pw
