#pragma once

namespace pw {

// Money to cents: add 0.5 to x × 100, cut towards zero, divide by 100 (half up for the
// non-negative amounts the fee computation meets).
double round2(double value);

}  // namespace pw
