#pragma once

#include <string>
#include <vector>

namespace pw {
class ListView;
}  // namespace pw

namespace pw::testing {

// What a user of the list cannot read whole: each cell of a column that must be whole (a figure,
// a date, a code) that is narrower than its text, as "row R column C: text"; and the list itself
// when its columns are wider than it, so that it scrolls sideways. Empty when all is shown.
std::vector<std::string> cut_cells(const ListView& list);

}  // namespace pw::testing
