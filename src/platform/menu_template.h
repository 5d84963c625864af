#pragma once

#include <string>
#include <vector>

namespace pw {

struct MenuItemTemplate {
    int command = 0;
    std::u16string text;
    bool checkable = false;
    bool checked = false;  // as the resource has it
};

// A plain button sends its command at once; a drop-down button (command 0) opens its popup.
struct MenuButtonTemplate {
    std::u16string text;
    int command = 0;
    std::vector<MenuItemTemplate> popup;
};

struct MenuBarTemplate {
    int number = 0;
    std::vector<MenuButtonTemplate> buttons;
};

struct PopupTemplate {
    int number = 0;
    std::vector<MenuItemTemplate> items;
};

}  // namespace pw
