#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pw {

// A drop-down list whose items stand for records: item i is `items[i]`, its value i.

// The item that shows `item`; the first when none does.
template <typename T>
int index_of(const std::vector<T*>& items, const T* item) {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

// The record of the item with this value; none for a value of no item.
template <typename T>
T* item_of_value(const std::vector<T*>& items, int64_t value) {
    return value >= 0 && value < static_cast<int64_t>(items.size())
               ? items[static_cast<size_t>(value)]
               : nullptr;
}

}  // namespace pw
