#pragma once

#include <filesystem>
#include <vector>

#include "bills/bill_layouts.h"
#include "store/atomic_file.h"

namespace pw {

// Sets the columns of a bank, replacing the ones the bank had.
void set_bank_columns(std::vector<BankColumns>& banks, BankColumns columns);

// The column mappings the user set, one per bank, kept in the data folder as UTF-8 lines of tab-
// separated fields: the bank, the header names of the day, the amount, the payee, the summary,
// the item and the note (empty when the bank has none), then "spending-positive" and
// "no-year" when they apply. A line without a bank, a day or an amount is skipped.
std::vector<BankColumns> read_bank_columns(const std::filesystem::path& path);
FileProblem write_bank_columns(const std::filesystem::path& path,
                               const std::vector<BankColumns>& banks);

}  // namespace pw
