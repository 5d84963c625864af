/*
 * Orders two holdings by a list column, and gives the same column's raw number or text so that a
 * caller can read the key once per row.
 */
#include "securities/holding_sorting.h"

#include <cmath>

#include "common/sort_order.h"

namespace pw {
namespace {

int ascending(const Holding& a, const Holding& b, int column) {
    switch (column) {
        case 0:
            return sign_of(a.code.compare(b.code));
        case 1:
            // Subtracting as doubles keeps two far-apart 32-bit quantities from overflowing.
            return sign_of(static_cast<double>(a.quantity) - b.quantity);
        case 2:
            // Signs are dropped first, so a cost of -300 ranks above one of 200.
            return whole_difference_order(std::fabs(a.cost), std::fabs(b.cost));
        case 3:
            return whole_difference_order(std::fabs(a.market_value), std::fabs(b.market_value));
        default:
            return 0;
    }
}

}  // namespace

std::optional<double> holding_sort_key(const Holding& holding, int column) {
    switch (column) {
        case 1:
            return static_cast<double>(holding.quantity);
        case 2:
            return std::fabs(holding.cost);
        case 3:
            return std::fabs(holding.market_value);
        default:
            return std::nullopt;
    }
}

const std::u16string* holding_text_key(const Holding& holding, int column) {
    // Points into the holding itself, so the key lasts no longer than the holding's code.
    return column == 0 ? &holding.code : nullptr;
}

int compare_holdings(const Holding& a, const Holding& b, int column, bool flipped) {
    return directed(ascending(a, b, column), flipped);
}

}  // namespace pw
