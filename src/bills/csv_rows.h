#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// One row of comma-separated text and the line it starts on (from 1), for messages.
struct CsvRow {
    size_t line = 0;
    std::vector<std::u16string> fields;
};

// A personal bill has at most a few tens of thousands of rows of a dozen fields: more is no bill,
// and is not held in memory.
inline constexpr size_t kMostCsvRows = 200'000;
inline constexpr size_t kMostCsvFields = 256;

// The rows of comma-separated text: fields split at commas outside double quotes, "" inside
// quotes read as one quote, rows ended by CR LF, LF or CR (a quoted field may span lines). A
// trailing comma gives an empty last field; a blank line gives a row of one empty field. None
// past `kMostCsvRows` rows or `kMostCsvFields` fields in a row.
std::optional<std::vector<CsvRow>> read_csv_rows(std::u16string_view text);

}  // namespace pw
