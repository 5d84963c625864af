#pragma once

#include <string_view>
#include <vector>

#include "app/tools/export_cells.h"
#include "securities/holdings.h"
#include "store/store.h"

namespace pw {

// What the tables are read from: the loaded store and, for the tables that need them, the
// holdings rebuilt from it as the securities screen rebuilds them.
struct ExportSource {
    const Store& store;
    const HoldingLists* holdings = nullptr;
};

// One table of the export: its columns and how its rows are written. References are written as
// the referenced id or category key (0 for none).
struct ExportTable {
    std::string_view name;
    std::vector<std::string_view> columns;
    bool needs_holdings = false;
    void (*write_rows)(const ExportSource& source, CellWriter& cells);
};

// The seven stored tables in file order, then `holdings` and `realized_profits`.
const std::vector<ExportTable>& export_tables();
const ExportTable* find_export_table(std::string_view name);

}  // namespace pw
