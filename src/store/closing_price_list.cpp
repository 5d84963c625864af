/*
 * Stores closing prices in a deque and indexes them by code. Each index entry holds the ascending
 * positions of the records with that code and a pointer to the earliest. Records are only appended
 * or cleared together, so positions never shift and the pointers survive growth of the deque.
 */
#include "store/closing_price_list.h"

#include <algorithm>

#include "store/collection_limits.h"

namespace pw {

// The index is rebuilt because copied entries would still point into the other list's records.
ClosingPriceList::ClosingPriceList(const ClosingPriceList& other) : records_(other.records_) {
    for (uint32_t position = 0; position < records_.size(); ++position)
        index(records_[position].code, position);
}

ClosingPriceList& ClosingPriceList::operator=(const ClosingPriceList& other) {
    // Copies into a temporary, then move-assigns from it, so the index is rebuilt by the copy
    // constructor.
    if (this != &other) *this = ClosingPriceList(other);
    return *this;
}

bool ClosingPriceList::full() const {
    return records_.size() >= kMaxRecords;
}

ClosingPrice* ClosingPriceList::add(std::u16string code, std::u16string name, double price) {
    if (full()) return nullptr;
    const auto position = static_cast<uint32_t>(records_.size());
    // The code is copied here because the index call below still needs it.
    records_.push_back({code, std::move(name), price});
    index(code, position);
    return &records_.back();
}

ClosingPrice* ClosingPriceList::find(std::u16string_view code) const {
    const auto found = codes_.find(code);
    return found == codes_.end() ? nullptr : found->second.first;
}

void ClosingPriceList::update(ClosingPrice& record, std::u16string code, std::u16string name,
                              double price) {
    if (code != record.code) {
        // The position is looked up through the old code, so the record's code may change only
        // after the index has been updated.
        const uint32_t position = position_of(record);
        unindex(record.code, position);
        index(code, position);
        record.code = std::move(code);
    }
    record.name = std::move(name);
    record.price = price;
}

void ClosingPriceList::reset() {
    records_.clear();
    codes_.clear();
}

void ClosingPriceList::index(const std::u16string& code, uint32_t position) {
    CodeEntry& entry = codes_[code];
    std::vector<uint32_t>& positions = entry.positions;
    // Sorted insertion matters when an update gives an older record this code: adding position 2
    // to {4, 7} gives {2, 4, 7}, and record 2 becomes the one found.
    positions.insert(std::upper_bound(positions.begin(), positions.end(), position), position);
    entry.first = &records_[positions.front()];
}

void ClosingPriceList::unindex(const std::u16string& code, uint32_t position) {
    const auto found = codes_.find(code);
    std::vector<uint32_t>& positions = found->second.positions;
    positions.erase(std::lower_bound(positions.begin(), positions.end(), position));
    if (positions.empty()) {
        // An entry never stays with no positions, so find can return its pointer without a further
        // check.
        codes_.erase(found);
    } else {
        found->second.first = &records_[positions.front()];
    }
}

uint32_t ClosingPriceList::position_of(const ClosingPrice& record) const {
    // Only records sharing the code are compared, by address, since their contents may be equal.
    for (const uint32_t position : codes_.find(record.code)->second.positions) {
        if (&records_[position] == &record) return position;
    }
    return 0;  // unreachable for a record of this list
}

}  // namespace pw
