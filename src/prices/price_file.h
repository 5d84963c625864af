#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/text_encoding.h"
#include "common/user_message.h"
#include "prices/closing_prices.h"

namespace pw {

// Closing-price file: GBK text, one security a line, "code,name,price" ended by CR and one more
// byte (normally LF). A field of 16 bytes or more is a format error.

// No price file is read past this size. The table takes 65,535 prices and a line is at most
// 3 × 15 bytes, two commas, CR and LF: 3.2 MB; a real day of every A-share, fund and bond is about
// 0.5 MB. 16 MiB leaves room for lines the import skips and is read in well under a second.
inline constexpr uint64_t kLargestPriceFileSize = uint64_t{16} << 20;

enum class PriceFileResult {
    record = 1,         // one line read
    format_error = -1,  // a field of 16 bytes or more
    read_failed = -2,   // the file cannot be opened or read
    done = -3,          // the whole file was read
    cancelled = -4,     // the caller stopped the import; what it read so far stays
};

// The three fields of the last line read. They are not cleared between lines: a line that ends a
// field early leaves the previous line's text in place, as the handheld's reader did.
struct PriceLineFields {
    std::u16string code;   // at most 7 characters
    std::u16string name;   // at most 11 characters
    std::u16string price;  // at most 9 characters
};

// The position in a price file held in memory; the file was read whole, so a line read cannot fail.
struct PriceFileReader {
    std::string_view bytes;
    size_t position = 0;
    GbkDecoder decoder;
};

PriceFileResult read_price_line(PriceFileReader& reader, PriceLineFields& fields);

// Tells the getting-prices dialog how far the import is; the range estimates 30 bytes a line.
// Every `kLinesBetweenPauses` lines the import asks `carry_on`, when given, whether to go on: the
// dialog lets its window work meanwhile and says no once the user closed it.
struct ImportProgress {
    std::function<void(int maximum)> set_range;
    std::function<void(int position)> set_position;
    std::function<bool()> carry_on;
};
inline constexpr int kLinesBetweenPauses = 4096;

struct ImportOutcome {
    PriceFileResult result = PriceFileResult::done;
    std::optional<UserMessage> message;  // for whoever shows messages
    int records = 0;                     // lines that set a price
};

// Adds or updates a closing price for every line, the price of `priced_on`; a stored price of a
// later day stays as it is. Records read before an error stay.
ImportOutcome import_closing_price_bytes(ClosingPriceList& prices, std::string_view bytes,
                                         const Date& priced_on,
                                         const ImportProgress* progress = nullptr);
// A file's prices are of the day it was last changed, unless the caller knows their day. A file
// past `kLargestPriceFileSize` is not read: "读入收盘价文件失败！", nothing changed.
ImportOutcome import_closing_prices(ClosingPriceList& prices, const std::filesystem::path& path,
                                    const ImportProgress* progress = nullptr);
ImportOutcome import_closing_prices_of_day(ClosingPriceList& prices,
                                           const std::filesystem::path& path, const Date& priced_on,
                                           const ImportProgress* progress = nullptr);

}  // namespace pw
