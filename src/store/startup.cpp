/*
 * Fills the store when the program starts, from the data file if that loads and with defaults
 * otherwise. A file that did not load is copied aside before default data takes its place, and
 * closing prices are read again at the end on either path. Nothing is shown here: messages for the
 * user collect in the returned report.
 */
#include "store/startup.h"

#include "accounts/accounts.h"
#include "currencies/currency_table.h"
#include "household/categories.h"
#include "prices/price_file.h"
#include "securities_reports/fee_schedules.h"

namespace pw {
namespace {

void reload_closing_prices(Store& store, const DevicePaths& paths, StartupReport& report) {
    reset_closing_prices(store.closing_prices);
    const ImportOutcome outcome = import_closing_prices(store.closing_prices, paths.price_file);
    if (outcome.message) report.messages.push_back(*outcome.message);
}

void keep_unloadable_file_aside(const DevicePaths& paths, StartupReport& report) {
    std::error_code error;
    // The error_code overload reports a failed copy instead of throwing, so startup goes on and
    // the text below can say which case it was.
    std::filesystem::copy_file(paths.data_file, paths.damaged_copy,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (report.load.outcome == LoadOutcome::foreign) return;  // replaced silently
    std::u16string text = u"数据文件已损坏，无法读入！程序改用默认数据。";
    text += error ? u"原文件未能另存，请先备份PWELL.DAT再退出程序。"
                  : u"原文件已另存为PWELL.DAT.damaged。";
    report.messages.push_back({std::move(text), u"出错", MessageIcon::error});
}

bool did_not_load(LoadOutcome outcome) {
    return outcome == LoadOutcome::foreign || outcome == LoadOutcome::damaged ||
           outcome == LoadOutcome::unreadable;
}

}  // namespace

void build_default_data(Store& store, const DevicePaths& paths, StartupReport& report) {
    create_default_currencies(store.currencies);
    create_default_categories(store.categories);
    reload_closing_prices(store, paths, report);
    create_default_fee_schedules(store.fee_schedules);
    // Pointers go before what they point at: the current account and the journal's records refer
    // to accounts.
    store.current_account = nullptr;
    store.journal.reset();
    store.accounts.reset();
    store.memos.reset();
    add_account(store.accounts,
                {.name = u"现金1", .kind = static_cast<uint16_t>(AccountKind::cash)});
    report.built_defaults = true;
}

StartupReport run_startup_sequence(Store& store, const DevicePaths& paths) {
    StartupReport report;
    report.load = load_data_file(store, paths.data_file);
    if (did_not_load(report.load.outcome)) keep_unloadable_file_aside(paths, report);
    // A file that loads without a single account gets the defaults too, whose one cash account
    // makes front() below valid.
    if (report.load.outcome != LoadOutcome::loaded || store.accounts.empty()) {
        build_default_data(store, paths, report);
    }
    reload_closing_prices(store, paths, report);
    store.current_account = &store.accounts.front();
    return report;
}

}  // namespace pw
