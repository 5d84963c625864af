#pragma once

#include <string>

namespace pw {

// Money: two decimals, no field width, minus sign when negative ("%-0.2lf").
std::u16string money_text(double value);
// Fee rates: four decimals ("%-0.4f").
std::u16string rate_text(double value);
// Counts ("%d").
std::u16string count_text(long long value);

}  // namespace pw
