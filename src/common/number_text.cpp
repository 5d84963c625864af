#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace pw {
namespace {

// to_chars rounds like printf but never takes a decimal comma from the desktop's locale.
std::u16string fixed_text(double value, int decimals) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, without_negative_zero(value),
                                      std::chars_format::fixed, decimals);
    return {buffer, result.ptr};
}

// Money in whole cents, read without printf's exact decimal expansion when the rounding is plain.
// Below 2^52 every half cent is a double, so the product with 100 lies on the same side of a half
// cent as the exact amount does, unless it is that half cent: then printf's own rule decides. A
// list of 65,535 records shows an amount on every row.
constexpr double kLargestPlainCents = 4503599627370496.0;  // 2^52

std::optional<std::u16string> cents_text(double value) {
    const double product = value * 100;
    if (!(std::fabs(product) < kLargestPlainCents)) return std::nullopt;
    const auto cents = static_cast<int64_t>(product + (product < 0 ? -0.5 : 0.5));
    if (!(std::fabs(product - static_cast<double>(cents)) < 0.5)) return std::nullopt;
    const uint64_t whole = static_cast<uint64_t>(cents < 0 ? -cents : cents);
    char buffer[32];
    char* end = buffer;
    if (value < 0) *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer, whole / 100).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + whole % 100 / 10);
    *end++ = static_cast<char>('0' + whole % 10);
    return std::u16string(buffer, end);
}

}  // namespace

std::u16string money_text(double value) {
    if (auto text = cents_text(without_negative_zero(value))) return *std::move(text);
    return fixed_text(value, 2);
}

std::u16string rate_text(double value) {
    return fixed_text(value, 4);
}

std::u16string rate_text_to_fifth(double value) {
    const std::u16string five = fixed_text(value, 5);
    const std::string ascii(five.begin(), five.end());
    double shown = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), shown);
    return shown == value && five.back() != u'0' ? five : rate_text(value);
}

std::u16string count_text(long long value) {
    const std::string text = std::to_string(value);
    return {text.begin(), text.end()};
}

std::u16string grouped_count_text(long long value) {
    const std::u16string digits = count_text(value);
    const size_t first = digits.starts_with(u'-') ? 1 : 0;
    std::u16string grouped = digits.substr(0, first);
    for (size_t at = first; at < digits.size(); ++at) {
        if (at > first && (digits.size() - at) % 3 == 0) grouped += u',';
        grouped += digits[at];
    }
    return grouped;
}

}  // namespace pw
