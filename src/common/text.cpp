/*
 * Examines and cuts text by UTF-16 units, not by whole characters.
 */
#include "common/text.h"

#include <algorithm>

namespace pw {

bool is_non_blank(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c != u' '; });
}

std::u16string first_units(std::u16string_view text, size_t max_units) {
    // A text shorter than max_units comes back whole.
    return std::u16string(text.substr(0, max_units));
}

}  // namespace pw
