#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QPoint>
#include <QTableView>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "platform/device_timer.h"

namespace pw {

// A figure, date or code column is as wide as its widest cell. A text column (a name, a category)
// gives way when the list is too narrow for every column: its texts are cut with "…" and shown
// whole on hovering, so that the figures beside it are whole.
enum class ColumnFit { whole, gives_way };

struct ListColumn {
    QString header;
    int width = 0;  // as on the handheld, where every cell fits
    Qt::Alignment alignment = Qt::AlignLeft;
    ColumnFit fit = ColumnFit::whole;
};

// The rows of a report-view list: each row refers to a record; texts and icons are asked for
// when the view needs them, so a list of 65,535 records costs one pointer a row.
class ListModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using TextOf = std::function<QString(const void* record, int column)>;
    using IconOf = std::function<QIcon(const void* record)>;

    ListModel(QObject* parent, std::vector<ListColumn> columns, TextOf text_of,
              IconOf icon_of = {});

    void set_rows(std::vector<const void*> rows);
    // Stable sort by a comparison of two records (the lists' own comparisons).
    void sort_rows(const std::function<bool(const void*, const void*)>& less);
    // Stable sort by a number read once from each record, for lists long enough that reading the
    // records inside every comparison would cost most of the sort.
    void sort_rows_by_key(const std::function<double(const void*)>& key_of,
                          const std::function<bool(double, double)>& less);
    // The same by a text read once from each record (a code, a name), in code-unit order, reversed
    // when `flipped`. The texts must outlive the sort.
    void sort_rows_by_text(const std::function<std::u16string_view(const void*)>& text_of,
                           bool flipped);
    const void* record(int row) const;
    QString text(int row, int column) const;
    int row_of(const void* record) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<ListColumn>& columns() const { return columns_; }
    // A header that names what its column shows now.
    void set_header(int column, const QString& header);

  private:
    // Puts the rows in a new order; the selection and the current row follow their records.
    void reorder_rows(const std::function<void()>& reorder);

    std::vector<ListColumn> columns_;
    TextOf text_of_;
    IconOf icon_of_;
    std::vector<const void*> rows_;
};

// What a list reports to its screen.
struct ListNotifications {
    std::function<void(int row)> item_changed;  // the selection moved to this row
    std::function<void(int row)> activated;     // one tap on a row
    std::function<void(int column)> column_clicked;
    // Held 1,000 ms, or pressed with the right button; `where` is the press, in screen
    // coordinates, so the popup opens right there whatever window the list is in.
    std::function<void(int row, QPoint where)> held;
    // A new press on the list: a hold before it is over, even when its popup took the release.
    std::function<void()> pressed;
};

// A report-view list: single selection, full-row select, selection always shown. Lists with the
// held-item behaviour start timer 1000 on a press inside a row; when it fires the row is held.
class ListView : public QTableView {
    Q_OBJECT

  public:
    // The handheld's held-item timer (id 1000).
    static constexpr int kHoldMilliseconds = 1000;

    ListView(QWidget* parent, int id, ListModel* model, bool one_click_activation,
             bool hold_enabled);

    int id() const { return id_; }
    ListModel* list_model() const { return model_; }
    ListNotifications notifications;

    void select_row(int row);
    int selected_row() const;
    // What the stylus does, for tests and the screens: a tap, a press held for the hold time.
    void tap_row(int row);
    void hold_row(int row);
    bool hold_pending() const { return hold_timer_.active(); }
    void stop_hold_timer() { hold_timer_.stop(); }

    // The text of the cell at this point of the viewport when its column is too narrow to show
    // all of it (the cell shows it cut, with "…"); else nothing.
    QString cut_text_at(QPoint point) const;

  protected:
    // Hovering over a cut text shows the whole of it; a new width refits the columns.
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void row_held(int row, QPoint where);
    // The columns hold their widest cells in the width the list leaves beside its scroll bar.
    void fit_columns_to_width();
    std::vector<int> fitted_widths();
    // The row of each column's widest text at the cells' size now, measured once for each size.
    const std::vector<int>& widest_rows();

    int id_;
    ListModel* model_;
    bool one_click_activation_;
    bool hold_enabled_;
    DeviceTimer hold_timer_;
    int pressed_row_ = -1;
    QPoint pressed_at_;
    QFont device_font_;
    std::map<int, std::vector<int>> widest_rows_;
};

}  // namespace pw
