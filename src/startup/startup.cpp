#include "startup/startup.h"

#include "accounts/accounts.h"
#include "currencies/currency_table.h"
#include "household/categories.h"
#include "prices/closing_prices.h"
#include "prices/price_file.h"
#include "securities/fee_schedules.h"
#include "store/atomic_file.h"
#include "store/file_keeping.h"

namespace pw {
namespace {

// The stored prices stay (downloaded, imported and typed ones alike): the start-up file, when
// there is one, updates the codes it lists and adds new ones. Without one nothing is wrong.
void update_closing_prices(Store& store, const DevicePaths& paths, StartupReport& report) {
    std::error_code error;
    if (!std::filesystem::exists(paths.price_file, error) && !error) return;
    const ImportOutcome outcome = import_closing_prices(store.closing_prices, paths.price_file);
    if (outcome.message) report.price_file_messages.push_back(*outcome.message);
}

std::u16string why_not_loaded(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::damaged:
            return u"数据文件已损坏，无法读入！";
        case LoadOutcome::foreign:
            return u"数据文件不是本程序的数据文件！";
        default:
            return u"数据文件无法读入！";
    }
}

void keep_unloaded_file_aside(const DevicePaths& paths, StartupReport& report) {
    report.unloaded_file_kept = !keep_damaged_file(paths);
    report.kept_aside = report.unloaded_file_kept;
    // A foreign file is replaced silently once it is safe.
    if (report.load.outcome == LoadOutcome::foreign && report.unloaded_file_kept) return;
    std::u16string text = why_not_loaded(report.load.outcome) + u"程序改用默认数据。";
    text += report.unloaded_file_kept ? u"原文件已另存为PWELL.DAT.damaged。"
                                      : u"原文件未能另存为PWELL.DAT.damaged，程序不会覆盖它。";
    report.messages.push_back({std::move(text), u"出错", MessageIcon::error});
    // Told by this start's message; a run without a window leaves the telling to the program.
    if (report.unloaded_file_kept)
        write_file_atomically(paths.damaged_notice, std::span<const uint8_t>());
}

// A damaged file that an earlier run kept aside, not yet told to the user.
void tell_earlier_damaged_file(const DevicePaths& paths, StartupReport& report) {
    std::error_code error;
    if (report.kept_aside || !std::filesystem::exists(paths.damaged_notice, error)) return;
    report.messages.push_back({u"数据文件曾无法读入，程序已改用默认数据。原文件已另存为" +
                                   paths.damaged_copy.u16string() + u"。",
                               u"出错", MessageIcon::error});
}

bool did_not_load(LoadOutcome outcome) {
    return outcome == LoadOutcome::foreign || outcome == LoadOutcome::damaged ||
           outcome == LoadOutcome::unreadable;
}

}  // namespace

void build_default_data(Store& store, StartupReport& report) {
    create_default_currencies(store.currencies);
    create_default_categories(store.categories);
    reset_closing_prices(store.closing_prices);
    create_default_fee_schedules(store.fee_schedules);
    store.current_account = nullptr;
    store.journal.reset();
    store.accounts.reset();
    store.memos.reset();
    add_account(store.accounts,
                {.name = u"现金1", .kind = static_cast<uint16_t>(AccountKind::cash)});
    report.built_defaults = true;
}

StartupReport run_startup_sequence(Store& store, const DevicePaths& paths,
                                   UnloadedDataFile unloaded) {
    StartupReport report;
    remove_stray_temporary(paths.data_file);
    report.load = load_data_file(store, paths.data_file);
    if (did_not_load(report.load.outcome) && unloaded == UnloadedDataFile::refuse) {
        report.refused = true;
        return report;
    }
    if (did_not_load(report.load.outcome)) keep_unloaded_file_aside(paths, report);
    tell_earlier_damaged_file(paths, report);
    if (report.load.outcome != LoadOutcome::loaded || store.accounts.empty()) {
        build_default_data(store, report);
    }
    update_closing_prices(store, paths, report);
    store.current_account = &store.accounts.front();
    return report;
}

void forget_damaged_notice(const DevicePaths& paths) {
    std::error_code error;
    std::filesystem::remove(paths.damaged_notice, error);
}

}  // namespace pw
