/*
 * Reads price files of lines "code,name,price" into a closing-price list. A path is loaded whole
 * into memory, then `import_closing_price_bytes` takes one line at a time from `read_price_line`,
 * skips codes that are not securities and updates or adds a record under the shortened code.
 * Changes go straight into the list given, and a fault or a cancel does not undo them, so a caller
 * that wants all or nothing must pass a copy.
 */
#include "prices/price_file.h"

#include <chrono>
#include <vector>

#include "common/number_reading.h"
#include "common/text.h"
#include "store/atomic_file.h"

namespace pw {
namespace {

// The size of the field buffer. A field that fills it is already an error, so the longest accepted
// one has 15 bytes.
constexpr size_t kMaxFieldBytes = 16;
// One more than a stored code, so that the exchange digit is still there for `shortened_code` to
// remove.
constexpr size_t kCodeUnits = 7;
constexpr size_t kNameUnits = 11;
constexpr size_t kPriceUnits = 9;
// Turns the file size into a rough line count for the progress range: 34 bytes give 1.
constexpr int kBytesPerLineEstimate = 30;

UserMessage import_error(std::u16string text) {
    return {std::move(text), u"出错", MessageIcon::error};
}

// Zero, the exchange's placeholder codes 7000001 to 7000011 and anything that only reads as one
// of the clamp values are not securities.
bool is_tradable_code(std::u16string_view code) {
    const int32_t value = read_integer(code);
    if (value == 0 || (value >= 7000001 && value <= 7000011)) return false;
    return value != INT32_MAX && value != INT32_MIN;
}

// A seven-character code carries an exchange digit in front; codes keep six characters.
std::u16string shortened_code(std::u16string_view code) {
    if (code.size() == 7) code.remove_prefix(1);
    return first_units(code, 6);
}

// The day a file was last changed is the day of its prices; one whose time cannot be read has
// prices of no known day.
Date modification_day(const std::filesystem::path& path) {
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(path, error);
    if (error) return Date{};
    // The file clock may count from a different epoch, so the time is converted to system time
    // before the local day is taken.
    const auto moment = std::chrono::file_clock::to_sys(changed);
    const Date local = local_date_time(std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(moment)));
    return make_date(local.year, local.month, local.day);
}

}  // namespace

PriceFileResult read_price_line(PriceFileReader& reader, PriceLineFields& fields) {
    int field = 0;
    size_t length = 0;
    char buffer[kMaxFieldBytes];
    for (;;) {
        const bool got_byte = reader.position < reader.bytes.size();
        const char byte = got_byte ? reader.bytes[reader.position++] : '\0';
        // Tested before the end of input, so a last line that ends in CR without LF still counts
        // as a record.
        if (field == 3) return PriceFileResult::record;  // the byte after CR is dropped unseen
        // Comes before the end check too: 16 bytes without a separator are a format error even at
        // the end of the input, while a shorter unfinished line just ends the reading.
        if (length == kMaxFieldBytes) return PriceFileResult::format_error;
        if (!got_byte) return PriceFileResult::done;
        if (byte == '\r' || byte == ',') {
            const std::string_view text(buffer, length);
            if (byte == '\r' && field == 2) {
                fields.price = first_units(reader.decoder.decode(text), kPriceUnits);
            } else if (byte == ',' && field == 0) {
                fields.code = first_units(reader.decoder.decode(text), kCodeUnits);
            } else if (byte == ',' && field == 1) {
                fields.name = first_units(reader.decoder.decode(text), kNameUnits);
            }
            ++field;
            length = 0;
            continue;
        }
        buffer[length++] = byte;
    }
}

ImportOutcome import_closing_price_bytes(ClosingPriceList& prices, std::string_view bytes,
                                         const Date& priced_on, const ImportProgress* progress) {
    if (progress) {
        progress->set_range(static_cast<int>(bytes.size() / kBytesPerLineEstimate));
        progress->set_position(1);
    }
    PriceFileReader reader{bytes};
    PriceLineFields fields;
    int accepted = 0;
    for (int lines = 1;; ++lines) {
        // Skipped lines count as well, so a long file without usable codes can still be cancelled.
        // Records stored up to this point remain in `prices`.
        if (progress && progress->carry_on && lines % kLinesBetweenPauses == 0 &&
            !progress->carry_on()) {
            return {PriceFileResult::cancelled, std::nullopt, accepted};
        }
        const PriceFileResult line = read_price_line(reader, fields);
        if (line == PriceFileResult::format_error) {
            return {line, import_error(u"收盘价文件错误！"), accepted};
        }
        if (line != PriceFileResult::record) return {line, std::nullopt, accepted};
        if (!is_tradable_code(fields.code)) continue;
        const double price = read_number(fields.price);
        std::u16string code = shortened_code(fields.code);
        // Found by the shortened code, so that importing the same file twice updates its records.
        ClosingPrice* record = find_closing_price(prices, code);
        // With a record dated 6 February, a file for 5 February leaves its name, price and day
        // alone; the line still counts as accepted.
        if (record && is_later_day(record->priced_on, priced_on)) {
            // A price of a later day (typed, or from a newer file) is not put back by an older one.
        } else if (record) {
            update_closing_price(prices, *record, std::move(code), fields.name, price);
        } else if (!(record = add_closing_price(prices, std::move(code), fields.name, price))) {
            // A full table shares its result with a malformed line; the dialog tells them apart by
            // asking the list whether it is full.
            return {PriceFileResult::format_error,
                    import_error(u"收盘价记录已满(65535条)，其余记录未能读入！"), accepted};
        }
        // Keeps the day of a record from moving backwards when the older price was passed over
        // above.
        if (!is_later_day(record->priced_on, priced_on)) record->priced_on = priced_on;
        if (progress) progress->set_position(accepted);
        ++accepted;
    }
}

ImportOutcome import_closing_prices(ClosingPriceList& prices, const std::filesystem::path& path,
                                    const ImportProgress* progress) {
    return import_closing_prices_of_day(prices, path, modification_day(path), progress);
}

ImportOutcome import_closing_prices_of_day(ClosingPriceList& prices,
                                           const std::filesystem::path& path, const Date& priced_on,
                                           const ImportProgress* progress) {
    std::error_code error;
    // The overload with an error code does not throw, so an empty path, a missing file or a folder
    // ends in this message.
    if (!std::filesystem::is_regular_file(path, error)) {
        return {PriceFileResult::read_failed, import_error(u"打开收盘价数据文件出错！")};
    }
    const std::optional<FileBytes> file = read_whole_file(path, kLargestPriceFileSize);
    if (!file) return {PriceFileResult::read_failed, import_error(u"读入收盘价文件失败！")};
    // The view borrows the buffer held by `file`, which has to live until the import returns.
    const std::string_view text(reinterpret_cast<const char*>(file->data.get()), file->size);
    return import_closing_price_bytes(prices, text, priced_on, progress);
}

}  // namespace pw
