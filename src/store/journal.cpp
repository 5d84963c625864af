/*
 * Keeps the transactions in a list with two indexes beside it: the year leaders say where a new
 * record goes, and the id index answers look-ups. Both hold list iterators, which survive other
 * insertions and removals but not the erasing of their own record, so a removal has to bring both
 * up to date. The id index is repaired lazily: its first record may be marked unknown until find
 * needs it.
 */
#include "store/journal.h"

namespace pw {

Transaction* Journal::insert_new(Transaction record) {
    if (full()) return nullptr;
    record.id = ++counter_;
    return place(std::move(record));
}

Transaction* Journal::insert_loaded(Transaction record) {
    if (full()) return nullptr;
    ++counter_;
    return place(std::move(record));
}

Transaction* Journal::place(Transaction record) {
    const uint16_t year = record.date.year;
    // With leaders for 2002 and 2004, a 2003 record goes before the 2004 leader, while a 2004
    // record finds no later leader and goes at the end.
    const auto later_leader = year_leaders_.upper_bound(year);
    const iterator before =
        later_leader == year_leaders_.end() ? records_.end() : later_leader->second;
    const iterator added = records_.insert(before, std::move(record));
    // Every record before the new one has a year of at most its own; it leads its year unless an
    // earlier record already has that year.
    const bool year_present =
        later_leader != year_leaders_.begin() && std::prev(later_leader)->first == year;
    if (!year_present) year_leaders_.emplace_hint(later_leader, year, added);

    auto [entry, inserted] = ids_.try_emplace(added->id, IdEntry{added});
    ++entry->second.count;
    if (!inserted) entry->second.first_known = false;
    return &*added;
}

// One rewritten year can affect leaders further on: in 2002, 2003, 2004, turning the first into
// 2005 leaves it as the only leader.
void Journal::year_changed() {
    rebuild_year_leaders();
}

// The record must still exist and carry the id it was placed with, since the id is read to find
// its entry.
bool Journal::remove(const Transaction* record) {
    const auto found = ids_.find(record->id);
    if (found == ids_.end()) return false;
    IdEntry& entry = found->second;
    const iterator position =
        entry.first_known && &*entry.first == record ? entry.first : locate(record);
    if (position == records_.end()) return false;
    if (--entry.count == 0) {
        ids_.erase(found);
    } else if (entry.first_known && position == entry.first) {
        entry.first_known = false;
    }
    const auto leader = year_leaders_.find(position->date.year);
    const bool was_leader = leader != year_leaders_.end() && leader->second == position;
    records_.erase(position);
    // Removing any other record leaves the leaders alone, because an earlier record already has a
    // year at least as great.
    if (was_leader) rebuild_year_leaders();
    return true;
}

// Erased records stay in both indexes until the pass ends, so neither callback may look up, add or
// remove journal records.
size_t Journal::remove_where(const std::function<bool(const Transaction&)>& doomed,
                             const std::function<void(const Transaction&)>& before_removal) {
    size_t removed = 0;
    for (iterator it = records_.begin(); it != records_.end();) {
        if (!doomed(*it)) {
            ++it;
            continue;
        }
        before_removal(*it);
        it = records_.erase(it);
        ++removed;
    }
    if (removed > 0) {
        rebuild_year_leaders();
        rebuild_ids();
    }
    return removed;
}

void Journal::rebuild_ids() {
    ids_.clear();
    for (iterator it = records_.begin(); it != records_.end(); ++it) {
        auto [entry, inserted] = ids_.try_emplace(it->id, IdEntry{it});
        ++entry->second.count;
    }
}

void Journal::reset() {
    records_.clear();
    year_leaders_.clear();
    ids_.clear();
    counter_ = 0;
}

Transaction* Journal::find(uint32_t id) const {
    if (id == 0) return nullptr;
    const auto found = ids_.find(id);
    if (found == ids_.end()) return nullptr;
    IdEntry& entry = found->second;
    if (!entry.first_known) {
        entry.first = first_with_id(id);
        entry.first_known = true;
    }
    return &*entry.first;
}

// Some record must have this id, or the walk runs off the end; find calls it only for ids that
// have an entry.
Journal::iterator Journal::first_with_id(uint32_t id) const {
    auto& records = const_cast<std::list<Transaction>&>(records_);
    iterator it = records.begin();
    while (it->id != id) ++it;
    return it;
}

Journal::iterator Journal::locate(const Transaction* record) {
    for (iterator it = records_.begin(); it != records_.end(); ++it) {
        if (&*it == record) return it;
    }
    return records_.end();
}

void Journal::rebuild_year_leaders() {
    year_leaders_.clear();
    for (iterator it = records_.begin(); it != records_.end(); ++it) {
        // Years 2002, 2005, 2004 in journal order give leaders 2002 and 2005 only.
        if (year_leaders_.empty() || it->date.year > year_leaders_.rbegin()->first) {
            year_leaders_.emplace_hint(year_leaders_.end(), it->date.year, it);
        }
    }
}

}  // namespace pw
