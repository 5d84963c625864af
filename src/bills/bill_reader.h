#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bills/bill_layouts.h"
#include "bills/bill_row.h"
#include "bills/csv_rows.h"

namespace pw {

// No bill is read past this size: a year of a busy account is about 2 MB.
inline constexpr uint64_t kLargestBillSize = uint64_t{20} << 20;

// The text of a bill: UTF-8, with or without its byte-order mark, else GB18030 (which holds
// GBK); none when it is neither.
std::optional<std::u16string> bill_text(std::span<const uint8_t> bytes);

// Reads a bill exported by Alipay, WeChat Pay, or a bank whose columns `banks` maps, as
// comma-separated text or as an XLSX workbook. `today` gives the year of a day that has none. A
// row that does not read refuses the whole bill: nothing of a bill is imported unless all of it is.
BillReading read_bill(std::span<const uint8_t> bytes, const std::vector<BankColumns>& banks,
                      const Date& today);

// The same from rows already split into fields.
BillReading read_bill_rows(const std::vector<CsvRow>& rows, const std::vector<BankColumns>& banks,
                           const Date& today);

// The same from a file, which must be a regular file of at most `kLargestBillSize` bytes.
BillReading read_bill_file(const std::filesystem::path& path, const std::vector<BankColumns>& banks,
                           const Date& today);

}  // namespace pw
