#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>

#include "store/collection_limits.h"
#include "store/records.h"

namespace pw {

// A collection kept in order of addition whose records take their ids from one counter
// (currencies, accounts, memos). Records never move, so pointers to them stay valid until removed.
// Lookup by id is indexed and answers the first record in order with that id, as a scan would.
template <typename Record>
class IdList {
  public:
    using iterator = typename std::list<Record>::iterator;
    using const_iterator = typename std::list<Record>::const_iterator;

    // A new record: the counter advances and its value becomes the id. None when the list is full.
    Record* add(Record record) {
        if (full()) return nullptr;
        record.id = ++counter_;
        return append(std::move(record));
    }

    // A record read from the data file keeps its id; the counter still advances by one.
    Record* restore(Record record) {
        if (full()) return nullptr;
        ++counter_;
        return append(std::move(record));
    }

    Record* find(uint32_t id) const {
        if (id == 0) return nullptr;
        const auto found = index_.find(id);
        return found == index_.end() ? nullptr : &*found->second.first;
    }

    // False when the record is not in the list.
    bool remove(const Record* record) {
        const auto found = index_.find(record->id);
        if (found == index_.end()) return false;
        auto& [first, count] = found->second;
        iterator position = &*first == record ? first : locate(record);
        if (position == records_.end()) return false;
        if (--count == 0) {
            index_.erase(found);
        } else if (position == first) {
            first = next_with_id(std::next(position), record->id);
        }
        records_.erase(position);
        return true;
    }

    void reset() {
        records_.clear();
        index_.clear();
        counter_ = 0;
    }

    uint32_t counter() const { return counter_; }
    void set_counter(uint32_t counter) { counter_ = counter; }
    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    bool full() const { return records_.size() >= kMaxRecords; }

    iterator begin() { return records_.begin(); }
    iterator end() { return records_.end(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }
    Record& front() { return records_.front(); }

  private:
    Record* append(Record record) {
        records_.push_back(std::move(record));
        const iterator added = std::prev(records_.end());
        auto [entry, inserted] = index_.try_emplace(added->id, added, 0);
        ++entry->second.second;
        return &*added;
    }

    iterator locate(const Record* record) {
        for (auto it = records_.begin(); it != records_.end(); ++it) {
            if (&*it == record) return it;
        }
        return records_.end();
    }

    iterator next_with_id(iterator from, uint32_t id) {
        while (from != records_.end() && from->id != id) ++from;
        return from;
    }

    std::list<Record> records_;
    // id → (first record with it, how many records have it)
    std::unordered_map<uint32_t, std::pair<iterator, size_t>> index_;
    uint32_t counter_ = 0;
};

// The collections whose records carry ids.
using AccountList = IdList<Account>;
using CurrencyTable = IdList<Currency>;
using MemoList = IdList<Memo>;

}  // namespace pw
