/*
 * Turns command-line words into one of the data tool's commands and answers its exit code.
 * run_data_tool picks the command; a small parser for each checks the arguments before files are
 * touched for writing, then hands over to the code that does the work. Results go to `out` and
 * problems to `err`, which keeps exported data apart from messages. Export and check load FILE
 * into a store of their own, while the commands that take ROOT work on a started data folder.
 */
#include "app/tools/data_tool.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/tools/bill_import_command.h"
#include "app/tools/exit_codes.h"
#include "app/tools/price_import_command.h"
#include "app/tools/record_export.h"
#include "app/tools/started_data_folder.h"
#include "app/tools/undo_command.h"
#include "securities/holdings.h"
#include "store/atomic_file.h"
#include "store/data_file.h"

namespace pw {
namespace {

constexpr const char* kUsage =
    "usage: pursewell-data export FILE [--format json|csv] [--table NAME] [--output OUT]\n"
    "       pursewell-data init ROOT\n"
    "       pursewell-data import-prices ROOT FILE\n"
    "       pursewell-data import-bill ROOT FILE --account NAME [--dry-run]\n"
    "       pursewell-data check FILE\n"
    "       pursewell-data undo ROOT\n"
    "       pursewell-data redo ROOT\n"
    "       pursewell-data history ROOT\n"
    "\n"
    "export  prints the data file FILE as the program loads it (balances rebuilt from the\n"
    "        journal): JSON by default, or one table as CSV with --format csv --table NAME,\n"
    "        where NAME is currencies, categories, closing_prices, fee_schedules, accounts,\n"
    "        transactions, memos, holdings (the positions with units left, at the closing\n"
    "        prices) or realized_profits (one row a sale); figures the program computes have\n"
    "        two decimals; --output OUT writes the regular file OUT (readable by you only) in\n"
    "        one step instead, so a failed export leaves no partial file; --output - is\n"
    "        standard output, the way to a pipe or a device\n"
    "init    starts the data folder ROOT as the program does and saves \"My "
    "Documents/PWELL.DAT\";\n"
    "        a data file that does not load is kept aside as PWELL.DAT.damaged and the\n"
    "        defaults are saved, exit status 3\n"
    "import-prices\n"
    "        starts ROOT as init does, but refuses a data file that does not load (exit 1,\n"
    "        nothing changed); imports the closing-price file FILE (GBK lines\n"
    "        \"code,name,price\" ended by CR LF) and saves; after a format error the lines\n"
    "        before it stay and are saved, and a FILE that cannot be read changes nothing;\n"
    "        the prices are stored in the data file and last past the next start\n"
    "import-bill\n"
    "        reads the bill FILE (an Alipay or WeChat Pay statement, CSV or XLSX), plans it with\n"
    "        the rules of ROOT (\"My Documents/BillRules.txt\") as the preview does and prints\n"
    "        the counts; books the rows checked by default on the household account NAME and\n"
    "        saves them as one undo step, unless --dry-run; rows imported before are left out;\n"
    "        a bill that does not read, or does not fit the journal whole, changes nothing\n"
    "check   exits 0 when FILE loads cleanly, 1 with the reason when it does not\n"
    "undo    takes back the newest change of ROOT's data file, as \"撤销\" does; redo does again\n"
    "        the one taken back last; history lists the steps of the undo log, newest first\n"
    "        (\"撤销 …\" done, \"重做 …\" taken back); exit 1 when there is nothing to take\n";

// Prints the problem before the long usage text and gives back the exit code, so callers can
// return it directly.
int usage_error(std::ostream& err, const std::string& problem) {
    err << "pursewell-data: " << problem << "\n" << kUsage;
    return kUsageError;
}

// Loads FILE for export or check; a file that cannot be used is reported on `err`.
std::optional<LoadResult> load_for_reading(Store& store, const std::string& file,
                                           std::ostream& err) {
    const LoadResult result = load_data_file(store, file);
    // Only a missing or unreadable file ends here. One that was read but did not load is passed on
    // with its reason, because export and check report it on different streams.
    if (result.outcome == LoadOutcome::missing || result.outcome == LoadOutcome::unreadable) {
        err << "pursewell-data: " << result.reason << "\n";
        return std::nullopt;
    }
    return result;
}

// Holds the export's options once parsed. A null `table` means the whole store as JSON;
// export_command sees to it that a table is set exactly when the format is csv.
struct ExportOptions {
    std::string file;
    std::string format = "json";
    const ExportTable* table = nullptr;  // with --format csv
    std::string output;                  // empty: standard output
};

void write_export(ExportOutput& out, const ExportOptions& options, const ExportSource& source) {
    // The table alone decides, and `format` is not looked at again: the checks in export_command
    // have tied the two together.
    if (options.table) {
        write_csv(out, source, *options.table);
    } else {
        write_json(out, source);
    }
}

// Standard output, or the file replaced in one step; false, said on `err`, when it failed.
bool deliver_export(const ExportOptions& options, const ExportSource& source, std::ostream& out,
                    std::ostream& err) {
    if (options.output.empty()) {
        // Handing back the stream's state tells ExportOutput when a piece could not be written.
        ExportOutput pieces([&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            return static_cast<bool>(out);
        });
        write_export(pieces, options, source);
        // The flush brings out write errors still hidden in the stream's buffer, such as a full
        // disk, before success is reported. It runs only when finish() succeeded.
        if (pieces.finish() && out.flush()) return true;
        err << "pursewell-data: cannot write the export\n";
        return false;
    }
    // The export is written piece by piece from inside the callback, so it need not be held in
    // memory as one text.
    const FileProblem problem =
        write_file_atomically(options.output, [&](const PieceWriter& write) {
            // Built inside the callback because it uses `write`, which is handed in there.
            ExportOutput pieces([&write](std::string_view piece) {
                return write({reinterpret_cast<const uint8_t*>(piece.data()), piece.size()});
            });
            write_export(pieces, options, source);
            // Ends the output while `write` is still at hand; whether the export succeeded is read
            // from `problem` afterwards.
            pieces.finish();
        });
    if (problem) err << "pursewell-data: " << problem.detail << "\n";
    return !problem;
}

int run_export(const ExportOptions& options, std::ostream& out, std::ostream& err) {
    Store store;
    const std::optional<LoadResult> result = load_for_reading(store, options.file, err);
    if (!result) return kFileProblem;
    // A file that loaded only in part or not at all is not exported, and the reason goes to `err`,
    // since `out` may be the export itself.
    if (result->outcome != LoadOutcome::loaded) {
        err << "pursewell-data: " << options.file << ": " << result->reason << "\n";
        return kFileProblem;
    }
    // Only the holdings tables need the holdings, and only they pay for the rebuild.
    HoldingLists holdings;
    // JSON counts as needing them too, as no table is chosen then. For a CSV the table's own flag
    // decides.
    const bool needs_holdings = !options.table || options.table->needs_holdings;
    if (needs_holdings) rebuild_holdings(holdings, store);
    // A null pointer marks holdings that were not rebuilt. The source refers to `store` and
    // `holdings`, which both outlive the call below.
    const ExportSource source{store, needs_holdings ? &holdings : nullptr};
    return deliver_export(options, source, out, err) ? kDone : kFileProblem;
}

// Reads the options in any order, then checks them together, since whether --table is allowed
// depends on --format. A repeated option overwrites the earlier value.
int export_command(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    ExportOptions options;
    std::string table;
    // Starts at 1 because arguments[0] is the command itself.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option at the very end has no value and falls through to the "-" branch, so "export F
        // --format" is reported as incomplete.
        const bool has_value = i + 1 < arguments.size();
        if (argument == "--format" && has_value) {
            options.format = arguments[++i];
        } else if (argument == "--table" && has_value) {
            table = arguments[++i];
        } else if (argument == "--output" && has_value) {
            // The next word is taken as it stands, which is what lets "--output -" through
            // although it begins with "-".
            options.output = arguments[++i];
        } else if (argument.starts_with("-")) {
            return usage_error(err, "unknown or incomplete option " + argument);
        } else if (options.file.empty()) {
            options.file = argument;
        } else {
            return usage_error(err, "export takes one FILE");
        }
    }
    if (options.file.empty()) return usage_error(err, "export needs a FILE");
    // From here on the format is one of two, so the next two checks cover the wrong pairs: csv
    // without a table and json with one.
    if (options.format != "json" && options.format != "csv") {
        return usage_error(err, "--format is json or csv");
    }
    if (options.format == "csv" && table.empty()) {
        return usage_error(err, "--format csv needs --table NAME");
    }
    if (options.format == "json" && !table.empty()) {
        return usage_error(err, "--table goes with --format csv");
    }
    if (!table.empty()) {
        // An unknown name gives null and is refused here, so that it cannot be mistaken later for
        // "no table", which means JSON.
        options.table = find_export_table(table);
        if (!options.table) return usage_error(err, "no table named " + table);
    }
    // "-" is standard output, the way to a pipe or a device.
    if (options.output == "-") options.output.clear();
    // An export written over the data file it reads would lose the user's records.
    std::error_code error;
    // Compares the files themselves and not the spelling of the paths, so a link to FILE or
    // another way of writing its path is caught. When OUT does not exist yet the answer is false
    // and the export goes on.
    if (!options.output.empty() && std::filesystem::equivalent(options.file, options.output, error))
        return usage_error(err, "--output names the data file FILE itself");
    // The export replaces OUT by a new file: a device or a pipe there would be replaced, not fed.
    const auto output_status = std::filesystem::status(options.output, error);
    if (!options.output.empty() && std::filesystem::exists(output_status) &&
        !std::filesystem::is_regular_file(output_status)) {
        err << "pursewell-data: " << options.output
            << " is not a regular file; leave out --output (or give --output -) to write to "
               "standard output\n";
        // Answered as a file problem and without the usage text: the options are well formed, but
        // the place they name does not suit.
        return kFileProblem;
    }
    return run_export(options, out, err);
}

// Unlike the bill import, this accepts a data file that does not load. Its exit code then tells
// the caller that the defaults were saved in its place.
int init_command(const std::string& root, std::ostream& out, std::ostream& err) {
    StartedDataFolder folder(root, err);
    if (!folder.started()) return kFileProblem;
    if (!folder.save(out, err)) return kFileProblem;
    // Reached only after a successful save; a failed one has already answered with the file
    // problem.
    return folder.replaced_unloaded_file() ? kUnloadedFileKeptAside : kDone;
}

// Only reads FILE. The verdict on a file that does not load is this command's result and goes to
// `out`, while a missing or unreadable one is reported on `err`; both give the same exit code.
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
    // begin() + 1 skips the command and is valid because run_data_tool turns away an empty list
    // first.
    const bool has_option = std::any_of(arguments.begin() + 1, arguments.end(),
                                        [](const std::string& a) { return a.starts_with("-"); });
    // Three words: the command, ROOT and FILE. There are no options, so a word beginning with "-"
    // is refused instead of being taken for a path.
    if (arguments.size() != 3 || has_option) {
        return usage_error(err, "import-prices takes exactly one ROOT and one FILE");
    }
    return import_prices_command(arguments[1], arguments[2], out, err);
}

// Options may stand before, between or after the two places, so the places are collected first and
// given their meaning by position at the end.
int import_bill_command_line(const std::vector<std::string>& arguments, std::ostream& out,
                             std::ostream& err) {
    BillImportRequest request;
    std::vector<std::string> places;
    for (size_t at = 1; at < arguments.size(); ++at) {
        if (arguments[at] == "--dry-run") {
            request.dry_run = true;
        } else if (arguments[at] == "--account" && at + 1 < arguments.size()) {
            // The name is taken whole, even when it begins with "-". Without a following word,
            // --account is reported as incomplete.
            request.account = arguments[++at];
        } else if (arguments[at].starts_with("-")) {
            return usage_error(err, "unknown or incomplete option " + arguments[at]);
        } else {
            places.push_back(arguments[at]);
        }
    }
    // An empty name counts as none, so --account "" is refused like a missing --account.
    if (places.size() != 2 || request.account.empty())
        return usage_error(err, "import-bill takes one ROOT, one FILE and --account NAME");
    // The first place is the data folder and the second the bill; swapping them cannot be noticed
    // here.
    request.root = places[0];
    request.file = places[1];
    return import_bill_command(request, out, err);
}

// nullopt means another command and not an error, so the caller goes on looking.
std::optional<HistoryCommand> history_command_of(const std::string& command) {
    if (command == "undo") return HistoryCommand::undo;
    if (command == "redo") return HistoryCommand::redo;
    if (command == "history") return HistoryCommand::history;
    return std::nullopt;
}

}  // namespace

// Commands with options of their own are handed on whole. Those with a single path are checked
// here, which gives them the same messages.
int run_data_tool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.empty()) return usage_error(err, "no command given");
    const std::string& command = arguments[0];
    // Help that was asked for goes to `out` and counts as success, unlike the same text after a
    // usage error.
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return kDone;
    }
    if (command == "export") return export_command(arguments, out, err);
    if (command == "import-prices") return import_prices_command_line(arguments, out, err);
    if (command == "import-bill") return import_bill_command_line(arguments, out, err);
    // undo, redo and history share one form, a single ROOT, and one function that is told which of
    // them to run.
    if (const std::optional<HistoryCommand> history = history_command_of(command)) {
        if (arguments.size() != 2 || arguments[1].starts_with("-"))
            return usage_error(err, command + " takes exactly one ROOT");
        return history_command(arguments[1], *history, out, err);
    }
    // Past this line only init and check are left, which is why the choices below can treat "not
    // init" as check.
    if (command != "init" && command != "check")
        return usage_error(err, "unknown command " + command);
    if (arguments.size() != 2 || arguments[1].starts_with("-")) {
        return usage_error(err,
                           command + " takes exactly one " + (command == "init" ? "ROOT" : "FILE"));
    }
    // The same single argument is a folder for init and a file for check.
    return command == "init" ? init_command(arguments[1], out, err)
                             : check_command(arguments[1], out, err);
}

}  // namespace pw
