/*
 * Keeps three structures in step: the ordered list that owns the records, a multimap from sort key
 * to list position, and a hash index from category key to the first match and a count. Both maps
 * hold list iterators, which stay valid while other records come and go.
 */
#include "store/category_list.h"

namespace pw {

Category* CategoryList::insert(Category category) {
    if (full()) return nullptr;
    const uint32_t sort_key = category_sort_key(category);
    const auto greater = by_sort_key_.upper_bound(sort_key);
    // The new record goes before the first greater sort key, hence after its equals. The hint
    // below gives the multimap the same order.
    const iterator added = records_.insert(
        greater == by_sort_key_.end() ? records_.end() : greater->second, std::move(category));
    by_sort_key_.emplace_hint(greater, sort_key, added);
    auto [entry, inserted] = index_.try_emplace(category_key(*added), added, 0);
    auto& [first, count] = entry->second;
    // An earlier record with the same key stays first unless the new one sorts before it.
    if (!inserted && sort_key < category_sort_key(*first)) first = added;
    ++count;
    return &*added;
}

Category* CategoryList::restore(Category stored) {
    if (full()) return nullptr;
    // Advanced only after the full check, so a refused record leaves the counter alone.
    advance_counter();
    return insert(std::move(stored));
}

Category* CategoryList::find(uint16_t key) const {
    if (key == 0) return nullptr;
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &*found->second.first;
}

bool CategoryList::remove(const Category* category) {
    const uint16_t key = category_key(*category);
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    // Equal sort keys are told apart by address, so a copy of a record is not accepted.
    auto [sorted, sorted_end] = by_sort_key_.equal_range(category_sort_key(*category));
    while (sorted != sorted_end && &*sorted->second != category) ++sorted;
    if (sorted == sorted_end) return false;
    const iterator position = sorted->second;
    auto& [first, count] = found->second;
    if (--count == 0) {
        index_.erase(found);
    } else if (position == first) {
        // Other holders of the key can only come later, and a nonzero count means one exists.
        auto next = std::next(position);
        while (next != records_.end() && category_key(*next) != key) ++next;
        first = next;
    }
    by_sort_key_.erase(sorted);
    records_.erase(position);
    return true;
}

void CategoryList::reset() {
    records_.clear();
    by_sort_key_.clear();
    index_.clear();
    counter_ = 0;
}

}  // namespace pw
