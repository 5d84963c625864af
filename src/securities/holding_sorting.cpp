#include "securities/holding_sorting.h"

#include <cmath>

namespace pw {
namespace {

int sign_of(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

int whole_difference_order(double a, double b) {
    return sign_of(std::trunc(std::fabs(a) - std::fabs(b)));
}

int ascending(const Holding& a, const Holding& b, int column) {
    switch (column) {
        case 0:
            return sign_of(a.code.compare(b.code));
        case 1:
            return sign_of(static_cast<double>(a.quantity) - b.quantity);
        case 2:
            return whole_difference_order(a.cost, b.cost);
        case 3:
            return whole_difference_order(a.market_value, b.market_value);
        default:
            return 0;
    }
}

}  // namespace

int compare_holdings(const Holding& a, const Holding& b, int column, bool flipped) {
    const int result = ascending(a, b, column);
    return flipped ? -result : result;
}

}  // namespace pw
