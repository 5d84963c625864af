#include "app/tools/price_import_command.h"

#include "app/tools/exit_codes.h"
#include "app/tools/started_data_folder.h"
#include "common/text_encoding.h"
#include "prices/price_file.h"

namespace pw {
namespace {

// The dialog's status line after a failed import, below the import's own message.
void report_failure(const std::string& file, const ImportOutcome& outcome, std::ostream& err) {
    if (outcome.message) err << file << ": " << to_utf8(outcome.message->text) << "\n";
    err << "处理收盘价出错。\n";
}

}  // namespace

int import_prices_command(const std::string& root, const std::string& file, std::ostream& out,
                          std::ostream& err) {
    // Run unattended: a damaged data file is not swapped for the defaults behind the user's back.
    StartedDataFolder folder(root, err, StartupPriceMessages::left_out, UnloadedDataFile::refuse);
    if (!folder.started()) return kFileProblem;
    const ImportOutcome outcome = import_closing_prices(folder.store().closing_prices, file);
    if (outcome.result == PriceFileResult::done) {
        out << "获取收盘价成功。\n";
    } else {
        report_failure(file, outcome, err);
    }
    // Nothing was read from a file that could not be opened or read: there is nothing to save.
    if (outcome.result == PriceFileResult::read_failed) return kFileProblem;
    if (!folder.save(out, err)) return kFileProblem;
    return outcome.result == PriceFileResult::done ? kDone : kFileProblem;
}

}  // namespace pw
