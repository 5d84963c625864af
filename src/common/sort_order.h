#pragma once

#include <cmath>

#include "common/date.h"

namespace pw {

// The pieces the list sorts are made of: each gives a negative, zero or positive order of `a`
// against `b`.

inline int sign_of(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// The difference cut toward zero to a whole number: values less than 1 apart compare equal.
inline int whole_difference_order(double a, double b) {
    return sign_of(std::trunc(a - b));
}

// By whole days, the time of day ignored.
inline int day_order(const Date& a, const Date& b) {
    return sign_of(static_cast<double>(day_difference(b, a)));
}

// Reversed while the sort-direction flag is set.
inline int directed(int order, bool flipped) {
    return flipped ? -order : order;
}

}  // namespace pw
