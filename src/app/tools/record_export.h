#pragma once

#include "app/tools/export_output.h"
#include "app/tools/export_tables.h"

namespace pw {

// One JSON object: "has_password", "counters" and an array per table, the holdings tables
// included. The verifier is never shown.
void write_json(ExportOutput& out, const ExportSource& source);

// One table as CSV with a header line, UTF-8, fields quoted where needed.
void write_csv(ExportOutput& out, const ExportSource& source, const ExportTable& table);

}  // namespace pw
