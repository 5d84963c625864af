/*
 * Compares the widths a list view has at the moment of the call with those its contents need, and
 * describes each shortfall in words.
 */
#include "testing/list_cells.h"

#include <QScrollBar>

#include "platform/list_view.h"

namespace pw::testing {

std::vector<std::string> cut_cells(const ListView& list) {
    std::vector<std::string> cut;
    const ListModel& model = *list.list_model();
    int columns_width = 0;
    for (int column = 0; column < model.columnCount(); ++column) {
        // Added before the skip below: a column that may be cut still takes up width in the list.
        columns_width += list.columnWidth(column);
        if (model.columns()[static_cast<size_t>(column)].fit == ColumnFit::gives_way) continue;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, column);
            // The hint is the width the cell asks for; an exact fit passes.
            if (list.sizeHintForIndex(index).width() > list.columnWidth(column)) {
                cut.push_back("row " + std::to_string(row) + " column " + std::to_string(column) +
                              ": " + model.text(row, column).toStdString());
            }
        }
    }
    // A scroll bar counts as visible only while the list itself is shown, so a hidden list is
    // judged by its widths alone.
    if (columns_width > list.viewport()->width() || list.horizontalScrollBar()->isVisible()) {
        cut.push_back("columns " + std::to_string(columns_width) + " dots wide in a list of " +
                      std::to_string(list.viewport()->width()));
    }
    return cut;
}

}  // namespace pw::testing
