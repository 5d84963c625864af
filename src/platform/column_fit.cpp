#include "platform/column_fit.h"

#include <algorithm>
#include <numeric>

namespace pw {
namespace {

// Takes up to `excess` dots from the columns chosen, each giving in proportion to what it can
// spare above its least. Returns what is still to take.
int narrow(std::vector<int>& widths, const std::vector<ColumnRoom>& columns, int excess,
           bool giving_way) {
    std::vector<int> spare(columns.size(), 0);
    for (size_t column = 0; column < columns.size(); ++column) {
        if (columns[column].gives_way == giving_way)
            spare[column] = std::max(0, widths[column] - columns[column].least);
    }
    const long long total_spare = std::accumulate(spare.begin(), spare.end(), 0LL);
    if (total_spare == 0 || excess <= 0) return excess;
    const long long taking = std::min<long long>(excess, total_spare);
    long long taken = 0;
    for (size_t column = 0; column < columns.size(); ++column) {
        const int share = static_cast<int>(taking * spare[column] / total_spare);
        widths[column] -= share;
        spare[column] -= share;
        taken += share;
    }
    // One dot at a time, right to left, so that no column gives all of the rounding.
    while (taken < taking) {
        for (size_t column = columns.size(); column-- > 0 && taken < taking;) {
            if (spare[column] == 0) continue;
            --widths[column];
            --spare[column];
            ++taken;
        }
    }
    return excess - static_cast<int>(taken);
}

}  // namespace

std::vector<int> fit_columns(const std::vector<ColumnRoom>& columns, int available) {
    std::vector<int> widths;
    widths.reserve(columns.size());
    for (const ColumnRoom& column : columns)
        widths.push_back(std::max(column.wanted, column.least));
    int excess = std::accumulate(widths.begin(), widths.end(), 0) - available;
    // Room a column needs for no text of its own goes first; a name cut with "…" only after.
    excess = narrow(widths, columns, excess, false);
    narrow(widths, columns, excess, true);
    return widths;
}

}  // namespace pw
