#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <unordered_map>

#include "store/collection_limits.h"
#include "store/records.h"

namespace pw {

// The journal's records in journal order: a record is placed before the first record, met from the
// start, whose year is greater than its own. Records keep their place when their date changes, so
// the order is not sorted; the places are found through the "year leaders", the records whose year
// is greater than that of every record before them. The first record with a year greater than Y
// is always such a leader, so placing a record costs a map look-up instead of a scan.
class Journal {
  public:
    using iterator = std::list<Transaction>::iterator;
    using const_iterator = std::list<Transaction>::const_iterator;

    // Places a new record; the counter advances and becomes its id. None when the journal is full.
    Transaction* insert_new(Transaction record);
    // Places a record read from the data file; it keeps its id, the counter still advances.
    Transaction* insert_loaded(Transaction record);
    // Call after a record's year was rewritten in place: the record keeps its place.
    void year_changed();
    // False when the record is not in the journal.
    bool remove(const Transaction* record);
    // Removes every record the predicate picks, calling `before_removal` for each, in one pass.
    size_t remove_where(const std::function<bool(const Transaction&)>& doomed,
                        const std::function<void(const Transaction&)>& before_removal);
    void reset();
    // Room in the id index for this many records, so that a load does not rehash as it goes.
    void reserve(size_t records) { ids_.reserve(records); }

    Transaction* find(uint32_t id) const;

    uint32_t counter() const { return counter_; }
    void set_counter(uint32_t counter) { counter_ = counter; }
    size_t size() const { return records_.size(); }
    bool full() const { return records_.size() >= kMaxRecords; }
    iterator begin() { return records_.begin(); }
    iterator end() { return records_.end(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }

  private:
    Transaction* place(Transaction record);
    iterator locate(const Transaction* record);
    void rebuild_year_leaders();
    void rebuild_ids();

    std::list<Transaction> records_;
    std::map<uint16_t, iterator> year_leaders_;
    struct IdEntry {
        iterator first;  // valid while `first_known`
        size_t count = 0;
        bool first_known = true;
    };
    iterator first_with_id(uint32_t id) const;

    // id → the first record with it; a record placed with an id already present may stand before
    // the known first, so the entry is looked up again on the next find.
    mutable std::unordered_map<uint32_t, IdEntry> ids_;
    uint32_t counter_ = 0;
};

}  // namespace pw
