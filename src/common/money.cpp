/*
 * Rounds by a formula that is not symmetric: -1.234 becomes -122.9, is cut to -122 and gives
 * -1.22.
 */
#include "common/money.h"

#include <cmath>

namespace pw {

double round2(double value) {
    return std::trunc(value * 100.0 + 0.5) / 100.0;
}

}  // namespace pw
