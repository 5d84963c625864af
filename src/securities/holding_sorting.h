#pragma once

#include <optional>
#include <string>

#include "securities/holdings.h"

namespace pw {

// The column sorts of the holdings list; negative when `a` goes first, reversed while the flag is
// set. "代码" by code units, "数量" by quantity, "持仓成本" and "证券市值" by the whole part of the
// difference of the absolute figures, so figures less than 1 apart compare equal.
int compare_holdings(const Holding& a, const Holding& b, int column, bool flipped);

// The number or the text a column sorts by, read once a row: ordered by the whole difference (the
// texts by code units), they give the order `compare_holdings` gives.
std::optional<double> holding_sort_key(const Holding& holding, int column);
const std::u16string* holding_text_key(const Holding& holding, int column);

}  // namespace pw
