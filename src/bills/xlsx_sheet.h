#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bills/csv_rows.h"

namespace pw {

// No part of a workbook is unpacked past this size: the sheet of a year's busy account is a few
// megabytes, and a part that claims more, or unpacks to more, is a zip bomb.
inline constexpr uint64_t kLargestWorkbookPart = uint64_t{64} << 20;

// Whether the bytes begin as a zip archive does (an XLSX workbook is one).
bool looks_like_zip(std::span<const uint8_t> bytes);

// The first worksheet of an XLSX workbook as rows of texts, each numbered by its row in the
// sheet: strings as they are, numbers as written (amounts to the cent), and numbers formatted as
// days as "2026-12-01 12:34:56". Or why not, in Chinese.
struct SheetReading {
    std::vector<CsvRow> rows;
    std::optional<std::u16string> refusal;
};
SheetReading read_xlsx_sheet(std::span<const uint8_t> bytes);

}  // namespace pw
