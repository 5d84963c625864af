#pragma once

#include <QPoint>
#include <cstdint>
#include <functional>
#include <optional>

#include "screen_kit/shell_state.h"

class QWidget;

namespace pw {

struct Account;

// What a screen does with the generic commands and with a change of range; the screen that is
// built registers its own under its ScreenKind.
struct ScreenCommands {
    std::function<void()> new_item;
    std::function<void()> edit_item;
    std::function<void()> delete_item;
    std::function<void()> acknowledge;
    std::function<void()> refresh;
    // Chooses the row of the journal record with this id, when the list shows it (an undo lands
    // on the record it gave back).
    std::function<void(uint32_t id)> choose_record;
};

// The side of the main window that screens talk to. Screens include this, never the shell, so
// the shell can build them without an include cycle.
class ScreenHost {
  public:
    virtual ShellState& state() = 0;
    // Where a screen's list and controls go (240 × 294 under the navigation bar).
    virtual QWidget* client() = 0;
    // The whole device screen: full-screen dialogs are its children.
    virtual QWidget* dialog_parent() = 0;
    // A child window of the current screen: it goes when the screen is replaced.
    virtual void add_to_screen(QWidget* widget) = 0;
    virtual void clear_screen() = 0;
    virtual void set_screen_commands(ScreenKind kind, ScreenCommands commands) = 0;
    // A list item held for a second: the book's popup at the press point (screen coordinates).
    virtual void hold_item(QPoint where) = 0;
    virtual void repaint() = 0;
    // Saves a change the user confirmed; a failure is shown and the change stays in memory.
    virtual bool save_changes() = 0;
    // A tap on an account: its records (household book) or its securities screen.
    virtual void open_account_records(Account* account) = 0;

  protected:
    ~ScreenHost() = default;
};

// How a screen starts: its kind, and the range and sort its list starts in.
struct ScreenStart {
    ScreenKind kind;
    std::optional<ListRange> range;  // none: the range the last list had
    bool unsorted = false;           // the sort-direction flag starts clear
};

// A screen takes the client area: the last screen's controls and commands go, and no row of any
// list is chosen.
inline void begin_screen(ScreenHost& host, const ScreenStart& start) {
    ShellState& state = host.state();
    state.screen_kind = start.kind;
    state.chosen = {};
    if (start.range) state.list.range = *start.range;
    if (start.unsorted) state.list.sort_flipped = false;
    host.clear_screen();
}

}  // namespace pw
