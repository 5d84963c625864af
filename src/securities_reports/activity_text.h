#pragma once

#include <cstdint>
#include <string_view>

namespace pw {

// What a securities record did, as the trade list and the trade detail name it; empty for a kind
// that is not a securities record.
std::u16string_view activity_text(uint16_t kind);

}  // namespace pw
