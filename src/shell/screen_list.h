#pragma once

#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/list_view.h"
#include "shell/screen_host.h"

namespace pw {

// How a list screen's list looks and sorts, and what it says; one per screen.
struct ListDescription {
    int id = 0;
    QRect geometry;
    std::vector<ListColumn> columns;
    ListModel::TextOf text_of;
    ListModel::IconOf icon_of;
    bool one_click_activation = true;
    bool hold_enabled = true;
    // A header click on a column for which this is true flips the sort-direction flag first.
    std::function<bool(int column)> flips_direction;
    // What else a header click does before the rows are sorted (a column that changes what it
    // shows).
    std::function<void(int column)> header_clicked;
    // Negative when record `a` goes before `b` in a sort by `column` under the direction flag;
    // a list without one keeps its order.
    std::function<int(const void* a, const void* b, int column, bool flipped)> compare;
    // For long lists: the number a column sorts by, when it sorts by one, read once per row; the
    // rows are then ordered by the whole difference of their keys, as `compare` orders them. None
    // for a column that `compare` sorts.
    std::function<std::optional<double>(const void* record, int column)> sort_key;
    // The caption of its messages, and what edit and delete say when no record is chosen.
    std::u16string caption;
    std::u16string nothing_to_edit;
    std::u16string nothing_to_delete;
    // Asked before a record is deleted.
    std::u16string delete_question;
};

// What the screen does when the selection moves to a record, and when a record is opened by one
// tap.
struct ListHandlers {
    std::function<void(void* record)> chosen;
    std::function<void(void* record)> opened;
};

// The list of a list screen with the rules every list shares: a tap opens its row unless it ends
// a hold, a hold shows the book's popup, a header click sorts (flipping the direction flag first
// where the screen says so), and edit or delete without a chosen record say so.
class ScreenList {
  public:
    // Puts the list on the host's screen, shown.
    ScreenList(ScreenHost& host, ListDescription description, ListHandlers handlers);

    ListView* view() const { return view_; }
    void set_rows(std::vector<const void*> rows);
    // Empties the list before records it shows are deleted: a message shown before the refill
    // (a failed save) lets the list paint, and it must not read a freed record.
    void forget_rows();

    // True when `current` is a record; else the "nothing to edit" message.
    bool can_edit(const void* current) const;
    // True when `current` is a record and the user confirms the delete question.
    bool confirm_delete(const void* current) const;
    // A warning under the list's caption.
    void say(const std::u16string& text) const;

  private:
    void fit_above_input_panel(bool panel_on);
    void* record_at(int row) const;
    void tapped(int row);
    void sort_by(int column);
    bool keyed_column(int column) const;

    ScreenHost& host_;
    ListDescription description_;
    ListHandlers handlers_;
    ListView* view_;
};

}  // namespace pw
