#pragma once

#include <string>
#include <string_view>

namespace pw {

// True when the text holds at least one unit other than the space U+0020; a tab or an ideographic
// space U+3000 counts as content.
bool is_non_blank(std::u16string_view text);

// The first `max_units` UTF-16 units of the text.
std::u16string first_units(std::u16string_view text, size_t max_units);

}  // namespace pw
