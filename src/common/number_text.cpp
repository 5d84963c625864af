#include "common/number_text.h"

#include <charconv>

namespace pw {
namespace {

// to_chars rounds like printf but never takes a decimal comma from the desktop's locale.
std::u16string fixed_text(double value, int decimals) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, without_negative_zero(value),
                                      std::chars_format::fixed, decimals);
    return {buffer, result.ptr};
}

}  // namespace

std::u16string money_text(double value) {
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

}  // namespace pw
