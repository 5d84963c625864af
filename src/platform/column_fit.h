#pragma once

#include <vector>

namespace pw {

// How wide one column of a list would be, and how narrow it may become.
struct ColumnRoom {
    int wanted = 0;  // its width on the handheld, or its widest cell when that is wider
    int least = 0;   // its widest cell; for a column that gives way, a few characters
    bool gives_way = false;
};

// The widths of a list's columns in `available` dots: each as wanted when they all fit; else the
// whole columns narrow down to their widest cells, then the columns that give way down to their
// least, each group sharing the shortfall in proportion to what each column can spare. Past that
// the columns keep their least: a figure is never cut, and the list scrolls sideways.
std::vector<int> fit_columns(const std::vector<ColumnRoom>& columns, int available);

}  // namespace pw
