#pragma once

#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/list_view.h"
#include "screen_kit/screen_host.h"
#include "store/records.h"

namespace pw {

// What a list says: the caption of its messages, what edit and delete say when no row is chosen,
// and the question asked before a row is deleted.
struct ListTexts {
    std::u16string caption;
    std::u16string nothing_to_edit;
    std::u16string nothing_to_delete;
    std::u16string delete_question;
};

// How a list screen's list looks and sorts, and what it says; one per screen. `Row` is the type
// of its records as the screen may touch them: `const Holding` for holdings it only shows.
template <class Row>
struct ListDescription {
    int id = 0;
    QRect geometry;
    std::vector<ListColumn> columns;
    std::function<QString(const Row& row, int column)> text_of;
    std::function<QIcon(const Row& row)> icon_of;
    bool one_click_activation = true;
    bool hold_enabled = true;
    // A header click on a column for which this is true flips the sort-direction flag first.
    std::function<bool(int column)> flips_direction;
    // What else a header click does before the rows are sorted (a column that changes what it
    // shows).
    std::function<void(int column)> header_clicked;
    // Negative when `a` goes before `b` in a sort by `column` under the direction flag; a list
    // without one keeps its order.
    std::function<int(const Row& a, const Row& b, int column, bool flipped)> compare;
    // The number a column sorts by, read once per row; the rows are then ordered by `key_order`
    // of their keys (by default the whole difference of the two), as `compare` orders them. None
    // for a column that sorts otherwise.
    std::function<std::optional<double>(const Row& row, int column)> sort_key;
    std::function<int(double a, double b)> key_order;
    // The text a column sorts by in code units (a code, a name), read once per row: a text the
    // row holds, so that it outlives the sort; none for a column that sorts otherwise.
    std::function<const std::u16string*(const Row& row, int column)> text_key;
    ListTexts texts;
};

// Where a list's rows come from and what its screen does with them.
template <class Row>
struct ListHandlers {
    // The rows to show now, in their first order.
    std::function<std::vector<Row*>()> rows;
    // The figures painted under the list, from the rows just shown.
    std::function<void(const std::vector<Row*>& rows)> show_figures;
    // The selection moved to a row.
    std::function<void(Row* row)> chosen;
    // One tap opened a row.
    std::function<void(Row& row)> opened;
};

// The rules every list shares, on rows it does not know the type of: a tap opens its row unless
// it ends a hold, a hold shows the book's popup, a header click sorts, and edit or delete without
// a chosen row say so. Screens use it through ScreenList<Row>.
class ListKit {
  protected:
    struct Rules {
        int id;
        QRect geometry;
        std::vector<ListColumn> columns;
        ListModel::TextOf text_of;
        ListModel::IconOf icon_of;
        bool one_click_activation;
        bool hold_enabled;
        std::function<bool(int column)> flips_direction;
        std::function<void(int column)> header_clicked;
        std::function<int(const void* a, const void* b, int column, bool flipped)> compare;
        std::function<std::optional<double>(const void* row, int column)> sort_key;
        std::function<int(double a, double b)> key_order;
        std::function<const std::u16string*(const void* row, int column)> text_key;
        std::function<void(const void* row)> chosen;
        std::function<void(const void* row)> opened;
    };

    ListKit(ScreenHost& host, Rules rules, ListTexts texts);
    ~ListKit() = default;

    void show_rows(std::vector<const void*> rows);
    // A chosen row, or the "nothing to edit" message and false.
    bool can_edit(const void* chosen) const;
    // A chosen row the user agreed to delete; else the message or the question said no.
    bool confirm_delete(const void* chosen) const;
    // On disk first, when something changed.
    void save_if(bool changed) const;
    ScreenHost& host() const { return host_; }

  public:
    ListView* view() const { return view_; }
    // A warning under the list's caption.
    void say(const std::u16string& text) const;
    // Empties the list before rows it shows are freed: a message shown before the refill (a
    // failed save) lets the list paint, and it must not read a freed row.
    void forget_rows() { show_rows({}); }

  private:
    void fit_above_input_panel(bool panel_on);
    void tapped(int row);
    void sort_by(int column);

    ScreenHost& host_;
    Rules rules_;
    ListTexts texts_;
    ListView* view_;
};

// Every element of a collection as a row, in the collection's order.
template <class Row, class Collection>
std::vector<Row*> every_row(Collection& collection) {
    std::vector<Row*> rows;
    rows.reserve(collection.size());
    for (Row& row : collection) rows.push_back(&row);
    return rows;
}

// The list of a list screen: the screen gives its description and where its rows come from;
// the list fills itself, refills after a change once it is on disk, and asks before a delete.
template <class Row>
class ScreenList : public ListKit {
  public:
    // `rules_of` takes all but the texts.
    ScreenList(ScreenHost& host, ListDescription<Row> description, ListHandlers<Row> handlers)
        : ListKit(host, rules_of(std::move(description), handlers), std::move(description.texts)),
          handlers_(std::move(handlers)) {}

    // The rows again, their figures, the footer repainted.
    void fill() {
        const std::vector<Row*> rows = handlers_.rows();
        show_rows({rows.begin(), rows.end()});
        if (handlers_.show_figures) handlers_.show_figures(rows);
        host().repaint();
    }

    // On disk first, then on the screen.
    void save_and_refill(bool changed) {
        save_if(changed);
        fill();
    }

    // Runs `edit` on the chosen row, which says whether it changed anything; without a row, says
    // so.
    void edit_chosen(Row* chosen, const std::function<bool(Row& row)>& edit) {
        save_and_refill(can_edit(chosen) && edit(*chosen));
    }

    // Asks, then lets go of the rows before `remove` frees the chosen one; `remove` says
    // whether it did.
    void delete_chosen(Row* chosen, const std::function<bool(Row& row)>& remove) {
        bool removed = false;
        if (confirm_delete(chosen)) {
            forget_rows();
            removed = remove(*chosen);
        }
        save_and_refill(removed);
    }

    // The record a row of the list shows; none past the end.
    Row* row_at(int row) const { return typed(view()->list_model()->record(row)); }

    // Chooses the first row whose record is `wanted`, as a tap on it would; none chosen when no
    // row is.
    void choose_where(const std::function<bool(const Row& row)>& wanted) {
        for (int row = 0; Row* record = row_at(row); ++row) {
            if (wanted(*record)) return view()->select_row(row);
        }
    }

  private:
    // Every row went in as a `Row*`: this gives each back as it went in.
    static Row* typed(const void* row) { return static_cast<Row*>(const_cast<void*>(row)); }

    static Rules rules_of(ListDescription<Row>&& d, const ListHandlers<Row>& handlers) {
        Rules rules{
            .id = d.id,
            .geometry = d.geometry,
            .columns = std::move(d.columns),
            .text_of = [text_of = std::move(d.text_of)](
                           const void* row, int column) { return text_of(*typed(row), column); },
            .one_click_activation = d.one_click_activation,
            .hold_enabled = d.hold_enabled,
            .flips_direction = std::move(d.flips_direction),
            .header_clicked = std::move(d.header_clicked),
            .key_order = std::move(d.key_order)};
        if (d.icon_of) {
            rules.icon_of = [icon_of = std::move(d.icon_of)](const void* row) {
                return icon_of(*typed(row));
            };
        }
        if (d.compare) {
            rules.compare = [compare = std::move(d.compare)](const void* a, const void* b,
                                                             int column, bool flipped) {
                return compare(*typed(a), *typed(b), column, flipped);
            };
        }
        if (d.sort_key) {
            rules.sort_key = [sort_key = std::move(d.sort_key)](const void* row, int column) {
                return sort_key(*typed(row), column);
            };
        }
        if (d.text_key) {
            rules.text_key = [text_key = std::move(d.text_key)](const void* row, int column) {
                return text_key(*typed(row), column);
            };
        }
        if (handlers.chosen) {
            rules.chosen = [chosen = handlers.chosen](const void* row) { chosen(typed(row)); };
        }
        if (handlers.opened) {
            rules.opened = [opened = handlers.opened](const void* row) { opened(*typed(row)); };
        }
        return rules;
    }

    ListHandlers<Row> handlers_;
};

// The command that chooses a journal record by its id on a list of journal records.
inline std::function<void(uint32_t id)> record_chooser(ScreenList<Transaction>& list) {
    return [&list](uint32_t id) {
        list.choose_where([id](const Transaction& record) { return record.id == id; });
    };
}

}  // namespace pw
