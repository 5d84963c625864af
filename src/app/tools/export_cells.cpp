/*
 * Turns numbers, dates and texts into the cells of a JSON or CSV export. The shared methods format
 * a value and hand it to the virtual token or plain_text, where each format adds its own key,
 * quotes or comma. Callers go begin_table, then for each row begin_row, its cells in column order
 * and end_row, and last end_table. Between calls the writers keep just enough state to place
 * separators and, in JSON, to pick the next key.
 */
#include "app/tools/export_cells.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/number_text.h"

namespace pw {
namespace {

// Two digits of a date field, or four of its year.
void put_digits(char* at, unsigned value, int digits) {
    // Fills from the right, since value % 10 yields the last digit first: 2003 over four places
    // goes in as 3, 0, 0, 2. Digits beyond the places are dropped, which is why date() formats
    // wider fields another way.
    for (int i = digits - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

void CellWriter::exact(double value) {
    char text[32];
    // The shortest form of a double takes at most 24 characters, so to_chars has room and its
    // error code is not read.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    token({text, end}, std::isfinite(value));
}

void CellWriter::money(double value) {
    char text[352];  // the longest double with two decimals
    const auto end = std::to_chars(text, text + sizeof text, without_negative_zero(value),
                                   std::chars_format::fixed, 2)
                         .ptr;
    token({text, end}, std::isfinite(value));
}

void CellWriter::whole(int64_t value) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    token({text, end}, true);
}

void CellWriter::date(const Date& value) {
    // A damaged file may hold fields wider than their places: they print whole, more slowly.
    if (value.year > 9999 || value.month > 99 || value.day > 99 || value.hour > 99 ||
        value.minute > 99 || value.second > 99) {
        char wide[48];
        const int length =
            std::snprintf(wide, sizeof wide, "%04u-%02u-%02u %02u:%02u:%02u", unsigned{value.year},
                          unsigned{value.month}, unsigned{value.day}, unsigned{value.hour},
                          unsigned{value.minute}, unsigned{value.second});
        plain_text({wide, static_cast<size_t>(length)});
        return;
    }
    // The separators are already in place; the digits go in at offsets 0, 5, 8, 11, 14 and 17.
    char text[] = "0000-00-00 00:00:00";
    put_digits(text, value.year, 4);
    put_digits(text + 5, value.month, 2);
    put_digits(text + 8, value.day, 2);
    put_digits(text + 11, value.hour, 2);
    put_digits(text + 14, value.minute, 2);
    put_digits(text + 17, value.second, 2);
    plain_text({text, sizeof text - 1});
}

void CellWriter::day(const Date& value) {
    if (value.year == 0) return token({}, false);
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned{value.year},
                                     unsigned{value.month}, unsigned{value.day});
    plain_text({text, static_cast<size_t>(length)});
}

void JsonCellWriter::begin_table(std::string_view name,
                                 const std::vector<std::string_view>& columns) {
    // Kept by address for key(), so the caller's vector must outlive the table's last cell.
    columns_ = &columns;
    first_row_ = true;
    out_.put(",\n  \"");
    out_.put(name);
    out_.put("\": [");
}

void JsonCellWriter::begin_row() {
    out_.put(first_row_ ? "\n    {" : ",\n    {");
    first_row_ = false;
    column_ = 0;
}

void JsonCellWriter::end_row() {
    out_.put('}');
}

void JsonCellWriter::end_table() {
    out_.put(first_row_ ? "]" : "\n  ]");
}

void JsonCellWriter::key() {
    if (column_ > 0) out_.put(", ");
    out_.put('"');
    // A row must write no more cells than the table has columns, because each cell steps the index
    // that begin_row reset.
    out_.put((*columns_)[column_++]);
    out_.put("\": ");
}

void JsonCellWriter::token(std::string_view value, bool finite) {
    key();
    out_.put(finite ? value : "null");
}

void JsonCellWriter::plain_text(std::string_view value) {
    key();
    out_.put('"');
    out_.put(value);
    out_.put('"');
}

void JsonCellWriter::text(std::u16string_view value) {
    key();
    out_.put('"');
    // Bytes from 0x80 up pass through unchanged; the cast to unsigned keeps them from counting as
    // control characters where char is signed.
    for (const char c : utf8_.encode(value)) {
        if (c == '"' || c == '\\') {
            out_.put('\\');
            out_.put(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', kHex[(c >> 4) & 0xf], kHex[c & 0xf]};
            out_.put({escaped, sizeof escaped});
        } else {
            out_.put(c);
        }
    }
    out_.put('"');
}

void CsvCellWriter::begin_table(std::string_view, const std::vector<std::string_view>& columns) {
    for (size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) out_.put(',');
        out_.put(columns[c]);
    }
    out_.put("\r\n");
}

void CsvCellWriter::begin_row() {
    first_cell_ = true;
}

void CsvCellWriter::end_row() {
    out_.put("\r\n");
}

void CsvCellWriter::separate() {
    if (!first_cell_) out_.put(',');
    first_cell_ = false;
}

// The flag is not needed here: the empty text day() sends for an unknown date is itself the empty
// cell.
void CsvCellWriter::token(std::string_view value, bool) {
    separate();
    out_.put(value);
}

void CsvCellWriter::text(std::u16string_view value) {
    separate();
    const std::string utf8 = utf8_.encode(value);
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
        out_.put(utf8);
        return;
    }
    out_.put('"');
    for (const char c : utf8) {
        // A quote inside a quoted cell is doubled: a"b is written "a""b".
        if (c == '"') out_.put('"');
        out_.put(c);
    }
    out_.put('"');
}

}  // namespace pw
