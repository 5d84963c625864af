#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pw {

// Reads a typed number the way the handheld's "%lf" did: leading white space skipped, the longest
// prefix that forms a plain decimal number (sign, digits, point, exponent) converted, the rest
// ignored; 0 when there is no such prefix. "inf", "nan" and hex floats are not numbers here.
double read_number(std::u16string_view text);
// The same, but none when the text does not start with a number.
std::optional<double> read_number_if_any(std::u16string_view text);

// Reads a base-10 integer the way wcstol did on the handheld: leading white space, optional sign,
// digits up to the first non-digit, 0 when there are none, clamped to the 32-bit range.
int32_t read_integer(std::u16string_view text);

}  // namespace pw
