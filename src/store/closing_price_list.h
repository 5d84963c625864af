#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/code_hash.h"
#include "store/records.h"

namespace pw {

// The closing prices in order of addition. Two records may share a code; every lookup answers the
// first, through an index, so that looking up each of 65,535 codes stays linear.
class ClosingPriceList {
  public:
    ClosingPriceList() = default;
    // A copy has its own index into its own records; a move keeps the records where they are.
    ClosingPriceList(const ClosingPriceList& other);
    ClosingPriceList& operator=(const ClosingPriceList& other);
    ClosingPriceList(ClosingPriceList&&) noexcept = default;
    ClosingPriceList& operator=(ClosingPriceList&&) noexcept = default;

    // None when the list is full.
    ClosingPrice* add(std::u16string code, std::u16string name, double price);
    ClosingPrice* find(std::u16string_view code) const;
    void update(ClosingPrice& record, std::u16string code, std::u16string name, double price);
    void reset();
    // Sets the day of the record at `position` in order of addition; days take no part in lookups.
    void set_priced_on(size_t position, const Date& day) { records_.at(position).priced_on = day; }

    size_t size() const { return records_.size(); }
    bool full() const;
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

  private:
    void index(const std::u16string& code, uint32_t position);
    void unindex(const std::u16string& code, uint32_t position);
    uint32_t position_of(const ClosingPrice& record) const;

    struct CodeEntry {
        ClosingPrice* first = nullptr;    // what every lookup answers
        std::vector<uint32_t> positions;  // of all records with the code, ascending
    };

    std::deque<ClosingPrice> records_;
    std::unordered_map<std::u16string, CodeEntry, CodeHash, std::equal_to<>> codes_;
};

}  // namespace pw
