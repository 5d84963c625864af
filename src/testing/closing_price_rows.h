#pragma once

#include <string>
#include <vector>

#include "store/closing_price_list.h"

namespace pw::testing {

// A closing price as the tests compare it.
struct PriceRow {
    std::u16string code, name;
    double price;
    friend bool operator==(const PriceRow&, const PriceRow&) = default;
};

inline std::vector<PriceRow> rows_of(const ClosingPriceList& prices) {
    std::vector<PriceRow> rows;
    for (const ClosingPrice& p : prices) rows.push_back({p.code, p.name, p.price});
    return rows;
}

}  // namespace pw::testing
