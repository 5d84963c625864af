#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "store/store.h"

namespace pw {

// One exported value: text, a floating-point number or a whole number.
using ExportCell = std::variant<std::u16string, double, int64_t>;

// One table of the data set as rows of cells under the record's field names.
struct ExportTable {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<ExportCell>> rows;
};

// The seven tables in file order; references as the referenced id or category key (0 for none).
std::vector<ExportTable> export_tables(const Store& store);

// One JSON object: "has_password", "counters" and an array per table. The verifier is never shown.
void write_json(std::ostream& out, const Store& store);

// The table as CSV with a header line, UTF-8, fields quoted where needed.
void write_csv(std::ostream& out, const ExportTable& table);

}  // namespace pw
