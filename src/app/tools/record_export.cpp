/*
 * Writes a data folder's records as text, either as one JSON object or as one CSV table. Both
 * forms send a table's rows through write_table, and the cell writer passed to it decides the
 * syntax, so each table describes its rows once for both.
 */
#include "app/tools/record_export.h"

#include <string>

namespace pw {
namespace {

void write_table(CellWriter& cells, const ExportSource& source, const ExportTable& table) {
    cells.begin_table(table.name, table.columns);
    table.write_rows(source, cells);
    cells.end_table();
}

void write_counters(ExportOutput& out, const Store& store) {
    const std::pair<const char*, uint32_t> counters[] = {{"currencies", store.currencies.counter()},
                                                         {"categories", store.categories.counter()},
                                                         {"accounts", store.accounts.counter()},
                                                         {"transactions", store.journal.counter()},
                                                         {"memos", store.memos.counter()}};
    out.put("  \"counters\": {");
    for (const auto& [name, counter] : counters) {
        // This compares pointers, not texts: name is a copy of the array's own pointer, so it
        // equals the first one in the first round alone and the commas fall between entries.
        if (name != counters[0].first) out.put(", ");
        out.put('"');
        out.put(name);
        out.put("\": ");
        out.put(std::to_string(counter));
    }
    out.put('}');
}

}  // namespace

void write_json(ExportOutput& out, const ExportSource& source) {
    out.put("{\n  \"has_password\": ");
    out.put(source.store.password_check.empty() ? "false,\n" : "true,\n");
    write_counters(out, source.store);
    JsonCellWriter cells(out);
    // Nothing here puts a comma after the counters or between tables; one JsonCellWriter sees the
    // tables in turn and has that left to it.
    for (const ExportTable& table : export_tables()) write_table(cells, source, table);
    out.put("\n}\n");
}

void write_csv(ExportOutput& out, const ExportSource& source, const ExportTable& table) {
    CsvCellWriter cells(out);
    write_table(cells, source, table);
}

}  // namespace pw
