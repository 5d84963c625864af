#include "prices/closing_prices.h"

#include <algorithm>

#include "store/collection_limits.h"

namespace pw {

bool ClosingPriceList::full() const {
    return records_.size() >= kMaxRecords;
}

ClosingPrice* ClosingPriceList::add(std::u16string code, std::u16string name, double price) {
    if (full()) return nullptr;
    const auto position = static_cast<uint32_t>(records_.size());
    index(code, position);
    records_.push_back({std::move(code), std::move(name), price});
    return &records_.back();
}

ClosingPrice* ClosingPriceList::find(std::u16string_view code) const {
    const auto found = positions_.find(std::u16string(code));
    if (found == positions_.end()) return nullptr;
    return const_cast<ClosingPrice*>(&records_[found->second.front()]);
}

void ClosingPriceList::update(ClosingPrice& record, std::u16string code, std::u16string name,
                              double price) {
    if (code != record.code) {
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
    positions_.clear();
}

void ClosingPriceList::index(const std::u16string& code, uint32_t position) {
    std::vector<uint32_t>& positions = positions_[code];
    positions.insert(std::upper_bound(positions.begin(), positions.end(), position), position);
}

void ClosingPriceList::unindex(const std::u16string& code, uint32_t position) {
    const auto found = positions_.find(code);
    std::vector<uint32_t>& positions = found->second;
    positions.erase(std::lower_bound(positions.begin(), positions.end(), position));
    if (positions.empty()) positions_.erase(found);
}

uint32_t ClosingPriceList::position_of(const ClosingPrice& record) const {
    for (const uint32_t position : positions_.at(record.code)) {
        if (&records_[position] == &record) return position;
    }
    return 0;  // unreachable for a record of this list
}

ClosingPrice* find_closing_price(const ClosingPriceList& prices, std::u16string_view code) {
    return prices.find(code);
}

ClosingPrice* add_closing_price(ClosingPriceList& prices, std::u16string code, std::u16string name,
                                double price) {
    return prices.add(std::move(code), std::move(name), price);
}

void update_closing_price(ClosingPriceList& prices, ClosingPrice& record, std::u16string code,
                          std::u16string name, double price) {
    prices.update(record, std::move(code), std::move(name), price);
}

void reset_closing_prices(ClosingPriceList& prices) {
    prices.reset();
}

}  // namespace pw
