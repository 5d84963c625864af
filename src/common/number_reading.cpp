/*
 * Turns typed UTF-16 text into numbers. For a decimal, a scan first finds where the number ends,
 * and only that slice goes to from_chars, so the accepted grammar is decided here and not by the
 * library. Integers take a separate path that adds up digits and saturates.
 */
#include "common/number_reading.h"

#include <charconv>
#include <limits>
#include <string>

namespace pw {
namespace {

bool is_space(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}
bool is_digit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool is_sign(char16_t c) {
    return c == u'+' || c == u'-';
}

size_t skip_space(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size() && is_space(text[i])) ++i;
    return i;
}

size_t skip_digits(std::u16string_view text, size_t i) {
    while (i < text.size() && is_digit(text[i])) ++i;
    return i;
}

// The end of the decimal number that starts at `begin`, or `begin` when none starts there.
size_t decimal_number_end(std::u16string_view text, size_t begin) {
    size_t i = begin;
    if (i < text.size() && is_sign(text[i])) ++i;
    const size_t integer_end = skip_digits(text, i);
    size_t end = integer_end;
    if (end < text.size() && text[end] == u'.') end = skip_digits(text, end + 1);
    // A digit is needed on one side of the point: "5." passes by the first test and ".5" by the
    // second, while "." has end equal to integer_end + 1 and fails both.
    const bool has_digits = integer_end > i || end > integer_end + 1;
    if (!has_digits) return begin;
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && is_sign(text[exponent])) ++exponent;
        const size_t exponent_end = skip_digits(text, exponent);
        // The exponent counts only with a digit of its own, so "1e" ends after the 1.
        if (exponent_end > exponent) end = exponent_end;
    }
    return end;
}

}  // namespace

double read_number(std::u16string_view text) {
    return read_number_if_any(text).value_or(0.0);
}

std::optional<double> read_number_if_any(std::u16string_view text) {
    const size_t begin = skip_space(text);
    const size_t end = decimal_number_end(text, begin);
    if (end == begin) return std::nullopt;
    // from_chars does not depend on the locale (a desktop locale may use a decimal comma) and
    // takes no '+'.
    const size_t digits_begin = text[begin] == u'+' ? begin + 1 : begin;
    // The scan let through only ASCII signs, digits, point and e, so narrowing loses nothing.
    const std::string ascii(text.begin() + digits_begin, text.begin() + end);
    double value = 0.0;
    const auto [rest, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Out of range still counts as a number: "1e999" gives a present 0, not none.
    if (error == std::errc::result_out_of_range) return 0.0;
    return value;
}

int32_t read_integer(std::u16string_view text) {
    size_t i = skip_space(text);
    bool negative = false;
    if (i < text.size() && is_sign(text[i])) negative = text[i++] == u'-';
    constexpr int64_t upper = std::numeric_limits<int32_t>::max();
    constexpr int64_t lower_magnitude = upper + 1;
    int64_t magnitude = 0;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - u'0');
        // Clamping at every digit keeps the next multiplication by 10 far inside 64 bits, however
        // long the input is.
        if (magnitude > lower_magnitude) magnitude = lower_magnitude;
    }
    // The magnitude may reach 2147483648, which fits only when negated; the positive side is cut
    // to 2147483647 below.
    if (negative) return static_cast<int32_t>(-magnitude);
    return static_cast<int32_t>(magnitude > upper ? upper : magnitude);
}

}  // namespace pw
