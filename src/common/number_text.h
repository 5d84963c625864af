#pragma once

#include <string>

namespace pw {

// Money: two decimals, no field width, minus sign when negative ("%-0.2lf"). A zero is "0.00"
// whatever its sign: an expense of nothing is stored as −0 and is no debt. A value that only
// rounds to zero from below keeps its minus, as printf gives it.
std::u16string money_text(double value);

// −0 as 0; every other value as it is.
constexpr double without_negative_zero(double value) {
    return value == 0.0 ? 0.0 : value;
}
// Fee rates: four decimals ("%-0.4f"), a zero of either sign as "0.0000".
std::u16string rate_text(double value);
// Four decimals, or five when that is the rate exactly and four are not: today's fee rates
// (0.00025, 0.00001) are read back as they stand.
std::u16string rate_text_to_fifth(double value);
// Counts ("%d").
std::u16string count_text(long long value);
// Counts with thousands grouped: "5,000".
std::u16string grouped_count_text(long long value);

}  // namespace pw
