#include "app/tools/data_tool.h"

#include <algorithm>
#include <optional>

#include "app/tools/exit_codes.h"
#include "app/tools/price_import_command.h"
#include "app/tools/record_export.h"
#include "app/tools/started_data_folder.h"
#include "store/data_file.h"

namespace pw {
namespace {

constexpr const char* kUsage =
    "usage: pursewell-data export FILE [--format json|csv] [--table NAME]\n"
    "       pursewell-data init ROOT\n"
    "       pursewell-data import-prices ROOT FILE\n"
    "       pursewell-data check FILE\n"
    "\n"
    "export  prints the data file FILE as the program loads it (balances rebuilt from the\n"
    "        journal): JSON by default, or one table as CSV with --format csv --table NAME,\n"
    "        where NAME is currencies, categories, closing_prices, fee_schedules, accounts,\n"
    "        transactions or memos\n"
    "init    starts the data folder ROOT as the program does and saves \"My Documents/PWELL.DAT\"\n"
    "import-prices\n"
    "        starts ROOT as init does, imports the closing-price file FILE (GBK lines\n"
    "        \"code,name,price\" ended by CR LF) and saves; after a format error the lines\n"
    "        before it stay and are saved, and a FILE that cannot be read changes nothing;\n"
    "        the program's next start reloads the prices from \"My Documents/Price.txt\"\n"
    "check   exits 0 when FILE loads cleanly, 1 with the reason when it does not\n";

int usage_error(std::ostream& err, const std::string& problem) {
    err << "pursewell-data: " << problem << "\n" << kUsage;
    return kUsageError;
}

// Loads FILE for export or check; a file that cannot be used is reported on `err`.
std::optional<LoadResult> load_for_reading(Store& store, const std::string& file,
                                           std::ostream& err) {
    const LoadResult result = load_data_file(store, file);
    if (result.outcome == LoadOutcome::missing || result.outcome == LoadOutcome::unreadable) {
        err << "pursewell-data: " << result.reason << "\n";
        return std::nullopt;
    }
    return result;
}

struct ExportOptions {
    std::string file;
    std::string format = "json";
    std::string table;
};

int run_export(const ExportOptions& options, std::ostream& out, std::ostream& err) {
    Store store;
    const std::optional<LoadResult> result = load_for_reading(store, options.file, err);
    if (!result) return kFileProblem;
    if (result->outcome != LoadOutcome::loaded) {
        err << "pursewell-data: " << options.file << ": " << result->reason << "\n";
        return kFileProblem;
    }
    if (options.format == "json") {
        write_json(out, store);
        return kDone;
    }
    for (const ExportTable& table : export_tables(store)) {
        if (table.name == options.table) write_csv(out, table);
    }
    return kDone;
}

int export_command(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    static const std::vector<std::string> kTables = {
        "currencies", "categories",   "closing_prices", "fee_schedules",
        "accounts",   "transactions", "memos"};
    ExportOptions options;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool has_value = i + 1 < arguments.size();
        if (argument == "--format" && has_value) {
            options.format = arguments[++i];
        } else if (argument == "--table" && has_value) {
            options.table = arguments[++i];
        } else if (argument.starts_with("-")) {
            return usage_error(err, "unknown or incomplete option " + argument);
        } else if (options.file.empty()) {
            options.file = argument;
        } else {
            return usage_error(err, "export takes one FILE");
        }
    }
    if (options.file.empty()) return usage_error(err, "export needs a FILE");
    if (options.format != "json" && options.format != "csv") {
        return usage_error(err, "--format is json or csv");
    }
    if (options.format == "csv" && options.table.empty()) {
        return usage_error(err, "--format csv needs --table NAME");
    }
    if (options.format == "json" && !options.table.empty()) {
        return usage_error(err, "--table goes with --format csv");
    }
    if (!options.table.empty() &&
        std::find(kTables.begin(), kTables.end(), options.table) == kTables.end()) {
        return usage_error(err, "no table named " + options.table);
    }
    return run_export(options, out, err);
}

int init_command(const std::string& root, std::ostream& out, std::ostream& err) {
    StartedDataFolder folder(root, err);
    if (!folder.started()) return kFileProblem;
    return folder.save(out, err) ? kDone : kFileProblem;
}

int check_command(const std::string& file, std::ostream& out, std::ostream& err) {
    Store store;
    const std::optional<LoadResult> result = load_for_reading(store, file, err);
    if (!result) return kFileProblem;
    if (result->outcome != LoadOutcome::loaded) {
        out << file << ": " << result->reason << "\n";
        return kFileProblem;
    }
    out << file << ": ok, " << store.accounts.size() << " accounts, " << store.journal.size()
        << " transactions, " << store.memos.size() << " memos\n";
    return kDone;
}

int import_prices_command_line(const std::vector<std::string>& arguments, std::ostream& out,
                               std::ostream& err) {
    const bool has_option = std::any_of(arguments.begin() + 1, arguments.end(),
                                        [](const std::string& a) { return a.starts_with("-"); });
    if (arguments.size() != 3 || has_option) {
        return usage_error(err, "import-prices takes exactly one ROOT and one FILE");
    }
    return import_prices_command(arguments[1], arguments[2], out, err);
}

}  // namespace

int run_data_tool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.empty()) return usage_error(err, "no command given");
    const std::string& command = arguments[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return kDone;
    }
    if (command == "export") return export_command(arguments, out, err);
    if (command == "import-prices") return import_prices_command_line(arguments, out, err);
    if (command != "init" && command != "check")
        return usage_error(err, "unknown command " + command);
    if (arguments.size() != 2 || arguments[1].starts_with("-")) {
        return usage_error(err,
                           command + " takes exactly one " + (command == "init" ? "ROOT" : "FILE"));
    }
    return command == "init" ? init_command(arguments[1], out, err)
                             : check_command(arguments[1], out, err);
}

}  // namespace pw
