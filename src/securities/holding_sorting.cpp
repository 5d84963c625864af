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
            return sign_of(static_cast<double>(a.quantity) - b.quantity);
        case 2:
            return whole_difference_order(std::fabs(a.cost), std::fabs(b.cost));
        case 3:
            return whole_difference_order(std::fabs(a.market_value), std::fabs(b.market_value));
        default:
            return 0;
    }
}

}  // namespace

int compare_holdings(const Holding& a, const Holding& b, int column, bool flipped) {
    return directed(ascending(a, b, column), flipped);
}

}  // namespace pw
