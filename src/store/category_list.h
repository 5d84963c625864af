#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <unordered_map>

#include "store/collection_limits.h"
#include "store/records.h"

namespace pw {

// The category tree, held in ascending order of the sort key; a record goes after every record
// whose key is lower or equal, so each first-level category directly precedes its children.
// Lookup by category key is indexed and answers the first match in order, as a scan would.
class CategoryList {
  public:
    // None when the list is full.
    Category* insert(Category category);
    // A category read from the data file keeps both its numbers; the counter still advances by
    // one. None when the list is full.
    Category* restore(Category stored);
    Category* find(uint16_t key) const;
    // False when the record is not in the list.
    bool remove(const Category* category);
    void reset();

    // The one counter both levels take their numbers from.
    uint32_t counter() const { return counter_; }
    void set_counter(uint32_t counter) { counter_ = counter; }
    uint32_t advance_counter() { return ++counter_; }

    size_t size() const { return records_.size(); }
    bool full() const { return records_.size() >= kMaxRecords; }
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

  private:
    using iterator = std::list<Category>::iterator;

    std::list<Category> records_;
    // sort key → record; equal keys in list order, so the next greater key tells where to insert
    std::multimap<uint32_t, iterator> by_sort_key_;
    // key → (first record with it, how many records have it)
    std::unordered_map<uint16_t, std::pair<iterator, size_t>> index_;
    uint32_t counter_ = 0;
};

}  // namespace pw
