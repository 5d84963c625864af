#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "store/store.h"

namespace pw {

// What our program keeps in a data file beyond the documented layout (store/file_layout.h): the
// fee rules of each schedule and the day of each closing price. Written after the memo texts, read
// back when they check.
std::vector<uint8_t> encode_additions(const Store& store);

// Applies the additions that start at `position` of the file, when there are any and they check;
// else the store keeps what the documented layout gave it. True when they were applied.
bool apply_additions(Store& store, std::span<const uint8_t> file, size_t position);

}  // namespace pw
