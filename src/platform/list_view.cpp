/*
 * Shows records as rows of a table, with sorting, column fitting, taps and holds. The model stores
 * bare record pointers, which must stay valid while it holds them, and asks callbacks for texts
 * and icons. A sort moves only the pointers and then remaps the persistent indexes. The view finds
 * the widest text of its measured columns, keeps those rows by font size, and tries smaller fonts
 * until the columns fit. Mouse events and selection changes leave the view through optional
 * callbacks, each tested before its call.
 */
#include "platform/list_view.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <numeric>

#include "platform/column_fit.h"
#include "platform/device_metrics.h"
#include "platform/widest_text.h"

namespace pw {
namespace {

// Dots between the widest text of a column and the column's edges, both sides together.
constexpr int kCellGap = 2;

// Reads each row's key once, orders the rows stably by their keys, and puts them back so.
template <typename Key, typename KeyOf, typename Less>
void sort_by_keys(std::vector<const void*>& rows, const KeyOf& key_of, const Less& less) {
    // The keys are read before a row moves, and the rows are written back only after the sort, so
    // key_of never meets a half-sorted list. Keys 3, 1, 3 for rows a, b, c give b, a, c.
    std::vector<std::pair<Key, const void*>> keyed;
    keyed.reserve(rows.size());
    for (const void* row : rows) keyed.emplace_back(key_of(row), row);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    for (size_t row = 0; row < rows.size(); ++row) rows[row] = keyed[row].second;
}

}  // namespace

ListModel::ListModel(QObject* parent, std::vector<ListColumn> columns, TextOf text_of,
                     IconOf icon_of)
    : QAbstractTableModel(parent),
      columns_(std::move(columns)),
      text_of_(std::move(text_of)),
      icon_of_(std::move(icon_of)) {}

// A reset drops the selection and the current row, and through modelReset makes the view measure
// its columns afresh.
void ListModel::set_rows(std::vector<const void*> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ListModel::sort_rows(const std::function<bool(const void*, const void*)>& less) {
    reorder_rows([&] { std::stable_sort(rows_.begin(), rows_.end(), less); });
}

// `less` must be a strict ordering over the keys that occur; a NaN key under a plain < would break
// that.
void ListModel::sort_rows_by_key(const std::function<double(const void*)>& key_of,
                                 const std::function<bool(double, double)>& less) {
    reorder_rows([&] { sort_by_keys<double>(rows_, key_of, less); });
}

void ListModel::sort_rows_by_text(const std::function<std::u16string_view(const void*)>& text_of,
                                  bool flipped) {
    reorder_rows([&] {
        sort_by_keys<std::u16string_view>(rows_, text_of,
                                          [flipped](std::u16string_view a, std::u16string_view b) {
                                              // Swapping the operands keeps equal texts equal, so
                                              // they hold their order in both directions; negating
                                              // a < b would not be a strict ordering.
                                              return flipped ? b < a : a < b;
                                          });
    });
}

void ListModel::reorder_rows(const std::function<void()>& reorder) {
    // Must come before the persistent indexes are read: on this signal the selection model saves
    // its selection as persistent indexes, which would otherwise be missed.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The selection and the current row are persistent indexes: they follow their records.
    const QModelIndexList before = persistentIndexList();
    // Remembers records rather than row numbers, since after the reorder a number stands for
    // another record.
    std::vector<const void*> records_before;
    records_before.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& index : before) records_before.push_back(record(index.row()));
    reorder();
    // A single-selection list holds a few persistent indexes (the current row, the selection):
    // finding each record's new row by a scan costs less than an index of every row.
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int row = row_of(records_before[static_cast<size_t>(i)]);
        // A record that moved from row 4 to row 0 gets an index at row 0 in its old column. One
        // not found gets an invalid index instead of being skipped, because the two lists must
        // match entry by entry.
        after.push_back(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Gives null for a row outside the list, which text() turns into an empty string.
const void* ListModel::record(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)]
                                                            : nullptr;
}

QString ListModel::text(int row, int column) const {
    const void* row_record = record(row);
    return row_record ? text_of_(row_record, column) : QString();
}

// Compares pointers, not contents, and returns the first match, or -1. The cost grows with the
// length of the list.
int ListModel::row_of(const void* record) const {
    const auto found = std::find(rows_.begin(), rows_.end(), record);
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int ListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent would be a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    // A valid index has no negative row or column, so only the upper bounds are left to test.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const void* row_record = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return text_of_(row_record, index.column());
        case Qt::DecorationRole:
            // The icon callback is optional, and calling an empty std::function throws.
            if (index.column() == 0 && icon_of_) return icon_of_(row_record);
            return {};
        case Qt::TextAlignmentRole:
            // The vertical centre is added here, so a column needs to name only its horizontal
            // alignment.
            return QVariant::fromValue(columns_[static_cast<size_t>(index.column())].alignment |
                                       Qt::AlignVCenter);
        default:
            return {};
    }
}

void ListModel::set_header(int column, const QString& header) {
    if (column < 0 || column >= columnCount()) return;
    columns_[static_cast<size_t>(column)].header = header;
    // The view refits on this signal, since a longer header may need a wider column.
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(columns_.size()))
        return {};
    if (role == Qt::DisplayRole) return columns_[static_cast<size_t>(section)].header;
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(columns_[static_cast<size_t>(section)].alignment |
                                   Qt::AlignVCenter);
    }
    return {};
}

// The view keeps a plain pointer to the model and does not own it. The font is saved before
// anything shrinks it, because each later fit starts from that size.
ListView::ListView(QWidget* parent, int id, ListModel* model, bool one_click_activation,
                   bool hold_enabled)
    : QTableView(parent),
      id_(id),
      model_(model),
      one_click_activation_(one_click_activation),
      hold_enabled_(hold_enabled),
      hold_timer_(kHoldMilliseconds, [this] { row_held(pressed_row_, pressed_at_); }),
      device_font_(font()) {
    // The id goes into the name in hexadecimal: id 1000 gives "list0x3e8".
    setObjectName(QStringLiteral("list0x%1").arg(id, 0, 16));
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setIconSize(QSize(16, 16));
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setSectionsMovable(true);  // header drag-and-drop
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // The headers keep the device's size when figures take a smaller one: a size set is the
    // header's own, not the list's.
    QFont header_font = device_font_;
    header_font.setPixelSize(device_font_.pixelSize());
    horizontalHeader()->setFont(header_font);
    // The cached rows describe the old contents, so they are dropped before the fit that would
    // read them.
    const auto refit = [this] {
        widest_rows_.clear();
        fit_columns_to_width();
    };
    connect(model, &QAbstractItemModel::modelReset, this, refit);
    connect(model, &QAbstractItemModel::dataChanged, this, refit);
    connect(model, &QAbstractItemModel::headerDataChanged, this, refit);
    // The model may already hold rows, and no signal has come for them, so the first fit is called
    // directly.
    refit();
    // The number is the model's column, so it stays the same after the user drags the header
    // elsewhere.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (notifications.column_clicked) notifications.column_clicked(column);
    });
    // Has to follow setModel, which creates the selection model. It also fires when code moves the
    // current row, so select_row reports item_changed just as a tap does.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && notifications.item_changed)
                    notifications.item_changed(current.row());
            });
}

// A row outside the list, such as -1, clears the selection.
void ListView::select_row(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        clearSelection();
        return;
    }
    setCurrentIndex(model_->index(row, 0));
}

int ListView::selected_row() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// Has the effect of a tap without mouse events, so `pressed` is not reported.
void ListView::tap_row(int row) {
    select_row(row);
    hold_timer_.stop();
    if (one_click_activation_ && notifications.activated) notifications.activated(row);
}

// Reports the hold at once, without the timer. There is no press position, so the centre of the
// row's first cell stands in for it.
void ListView::hold_row(int row) {
    select_row(row);
    row_held(row, visualRect(model_->index(row, 0)).center());
}

// The timer, the right button and hold_row meet here. The timer is stopped before the callback,
// which may open a popup and return late. `where` is in viewport coordinates and is mapped to the
// screen only for the report.
void ListView::row_held(int row, QPoint where) {
    hold_timer_.stop();
    if (row >= 0 && notifications.held) notifications.held(row, viewport()->mapToGlobal(where));
}

QString ListView::cut_text_at(QPoint point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    // Asks the delegate, so margins and icon count as well as the text. A cell that wants 60 dots
    // in a column of 50 is cut; one that wants exactly 50 is not.
    const int wanted = itemDelegateForIndex(index)->sizeHint(option, index).width();
    return wanted > option.rect.width() ? index.data(Qt::DisplayRole).toString() : QString();
}

// Gives one row number per column, -1 for columns that give way. The key is the pixel size, as
// another text may be widest at another size. The reference survives later insertions into the
// map, but not the clear() in refit.
const std::vector<int>& ListView::widest_rows() {
    const int pixels = font().pixelSize();
    auto known = widest_rows_.find(pixels);
    if (known != widest_rows_.end()) return known->second;
    // Row by row, every measured column of a row at once: a row's record is read while it is at
    // hand.
    std::vector<int> measured;
    for (int column = 0; column < model_->columnCount(); ++column) {
        if (model_->columns()[static_cast<size_t>(column)].fit != ColumnFit::gives_way)
            measured.push_back(column);
    }
    // Slot i belongs to column measured[i]: if column 1 of three gives way, measured is {0, 2} and
    // slot 1 stands for column 2.
    std::vector<WidestText> widest(measured.size(), WidestText(font()));
    for (int row = 0; row < model_->rowCount(); ++row) {
        for (size_t i = 0; i < measured.size(); ++i)
            widest[i].consider(row, model_->text(row, measured[i]));
    }
    std::vector<int> rows(static_cast<size_t>(model_->columnCount()), -1);
    for (size_t i = 0; i < measured.size(); ++i)
        rows[static_cast<size_t>(measured[i])] = widest[i].widest_row();
    return widest_rows_.emplace(pixels, std::move(rows)).first->second;
}

// Measures with the font set at the moment, so fit_columns_to_width must set the size it is trying
// before this call.
std::vector<int> ListView::fitted_widths() {
    // A column that gives way keeps a character or two, so that its rows still tell apart.
    const int least_giving_way = fontMetrics().horizontalAdvance(QStringLiteral("中中…"));
    const std::vector<int>& widest = widest_rows();
    std::vector<ColumnRoom> rooms;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const ListColumn& described = model_->columns()[static_cast<size_t>(column)];
        if (described.fit == ColumnFit::gives_way) {
            rooms.push_back({described.width, least_giving_way, true});
            continue;
        }
        // The delegate adds the margins and the icon to the text; a few dots more keep a
        // figure from running into its neighbour.
        const int row = widest[static_cast<size_t>(column)];
        // Only the row noted as widest goes through the delegate, not each row. Without such a row
        // the cell counts 0 and the header sets the least width.
        const int cell = row < 0 ? 0 : sizeHintForIndex(model_->index(row, column)).width();
        // With a header that needs 40 dots and a widest cell of 45, the column needs max(40, 45 +
        // 2) = 47.
        const int least = std::max(horizontalHeader()->sectionSizeHint(column), cell + kCellGap);
        rooms.push_back({described.width, least, false});
    }
    return fit_columns(rooms, viewport()->width());
}

void ListView::fit_columns_to_width() {
    // Figures too wide for the list at the device's size are shown a size or two smaller rather
    // than cut or scrolled sideways; past the smallest size the list scrolls.
    std::vector<int> widths;
    // Starts from the device's size each time, so a list that has become wider gets its larger
    // figures back. The device font must have its size in pixels: for a size in points pixelSize()
    // is -1, the loop does not run and the columns stay as they are.
    for (int pixels = device_font_.pixelSize(); pixels >= kSmallestFigurePixelSize; --pixels) {
        QFont cells = device_font_;
        cells.setPixelSize(pixels);
        if (font() != cells) setFont(cells);
        widths = fitted_widths();
        // Widths of 90, 80 and 80 make 250; in a viewport of 240 the next smaller size is tried,
        // and a sum of 238 there ends the search. If no size fits, the widths of the last one
        // tried are used.
        if (std::accumulate(widths.begin(), widths.end(), 0) <= viewport()->width()) break;
    }
    for (size_t column = 0; column < widths.size(); ++column) {
        // Columns that already have their width are left alone, which spares the header needless
        // layout work.
        if (columnWidth(static_cast<int>(column)) != widths[column])
            setColumnWidth(static_cast<int>(column), widths[column]);
    }
}

bool ListView::viewportEvent(QEvent* event) {
    // The viewport has its new size by the time this event arrives. The cached widest rows are
    // kept, because text widths do not depend on the width of the list.
    if (event->type() == QEvent::Resize) fit_columns_to_width();
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString whole = cut_text_at(help->pos());
    // Takes away a tip still standing from a cut cell visited before.
    if (whole.isEmpty()) {
        QToolTip::hideText();
    } else {
        // Rich text wraps: a long name stays inside the screen's width.
        QToolTip::showText(
            help->globalPos(),
            QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(whole.toHtmlEscaped()),
            viewport(), visualRect(indexAt(help->pos())));
    }
    // The event ends here, so the base class shows no tip of its own.
    return true;
}

void ListView::mousePressEvent(QMouseEvent* event) {
    // Comes before the base class moves the selection, so the screen hears of the new press before
    // item_changed.
    if (notifications.pressed) notifications.pressed();
    QTableView::mousePressEvent(event);
    const int row = indexAt(event->position().toPoint()).row();
    // Stored before the checks below: the release compares against it in lists without holds too,
    // and a press beside the rows must overwrite the old row with -1.
    pressed_row_ = row;
    pressed_at_ = event->position().toPoint();
    if (!hold_enabled_ || row < 0) return;
    // A desktop's right button holds at once.
    if (event->button() == Qt::RightButton) {
        row_held(row, pressed_at_);
    } else if (event->button() == Qt::LeftButton) {
        // When the timer fires it reads the row and point stored above, so they have to be set
        // before it starts.
        hold_timer_.start();
    }
}

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // Lifting the button before the hold time is over cancels the hold.
    hold_timer_.stop();
    const int row = indexAt(event->position().toPoint()).row();
    // A press on row 3 released on row 5 activates nothing. The test for row >= 0 is needed
    // because a press and a release both beside the rows give -1 and would count as equal.
    if (one_click_activation_ && row >= 0 && row == pressed_row_ && notifications.activated) {
        notifications.activated(row);
    }
}

}  // namespace pw
