// Any bytes as a closing-price file: the import must end, never read past them, and never hold
// more records than the file has three separators (comma or CR) for.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "prices/price_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    pw::ClosingPriceList prices;
    pw::import_closing_price_bytes(prices, bytes, pw::make_date(2026, 12, 11));
    const auto separators = static_cast<size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == ','; }));
    if (prices.size() > separators / 3) std::abort();
    for (const pw::ClosingPrice& price : prices) {
        if (price.code.size() > 6 || price.name.size() > 11) std::abort();
    }
    return 0;
}
