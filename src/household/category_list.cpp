/*
 * Keeps categories in a multimap ordered by sort key, beside an index that maps each category key
 * to its first record and the number of records sharing it. Inserting and removing must update
 * both together; finding reads the index alone.
 */
#include "household/category_list.h"

namespace pw {

Category* CategoryList::insert(Category category) {
    if (full()) return nullptr;
    const uint32_t sort_key = category_sort_key(category);
    const iterator added = records_.emplace(sort_key, std::move(category));
    auto [entry, inserted] = index_.try_emplace(category_key(added->second), added, 0);
    auto& [first, count] = entry->second;
    // An earlier record with the same key stays first unless the new one sorts before it.
    if (!inserted && sort_key < first->first) first = added;
    ++count;
    return &added->second;
}

Category* CategoryList::find(uint16_t key) const {
    if (key == 0) return nullptr;
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second.first->second;
}

bool CategoryList::remove(const Category* category) {
    const uint16_t key = category_key(*category);
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    // Records can share a sort key, so the one to remove is told apart by its address.
    auto [position, range_end] = records_.equal_range(category_sort_key(*category));
    while (position != range_end && &position->second != category) ++position;
    if (position == range_end) return false;
    auto& [first, count] = found->second;
    if (--count == 0) {
        index_.erase(found);
    } else if (position == first) {
        // `first` is the lowest record of its key and the count says another remains, so that one
        // lies further on. It must be found before the erase invalidates `position`.
        auto next = std::next(position);
        while (next != records_.end() && category_key(next->second) != key) ++next;
        first = next;
    }
    records_.erase(position);
    return true;
}

void CategoryList::reset() {
    records_.clear();
    index_.clear();
    counter_ = 0;
}

}  // namespace pw
