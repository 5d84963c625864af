// The household screens over a journal at its limit, all of it on one account: what the user waits
// for when opening the records list, changing its range, sorting it and opening a report.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "large_data.h"
#include "platform/list_view.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"

namespace pw::bench {
namespace {

// Built record by record, or read from its file as at every start (`read_as_at_start`).
enum class Layout { as_built = 0, as_loaded = 1 };

class HouseholdScreens {
  public:
    explicit HouseholdScreens(Layout layout = Layout::as_built) {
        if (layout == Layout::as_built) {
            fill_one_account_store(store);
        } else {
            Store built;
            fill_one_account_store(built);
            read_as_at_start(built, store);
        }
        account = store.current_account;
        shell.dispatch(command::kOpenHousehold);
    }
    void open_records() { shell.open_account_records(account); }
    ListView* records_list() {
        return shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8806"));
    }
    // The screens that went are deleted once the events flow.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Store store;
    Shell shell{store, ProductTexts{}};
    Account* account = nullptr;
};

void BM_OpenHouseholdRecords(benchmark::State& state) {
    HouseholdScreens screens(static_cast<Layout>(state.range(0)));
    for (auto _ : state) {
        screens.open_records();
        state.PauseTiming();
        screens.settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = screens.records_list()->list_model()->rowCount();
}
BENCHMARK(BM_OpenHouseholdRecords)
    ->ArgName("loaded")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_ChangeRecordsRange(benchmark::State& state) {
    HouseholdScreens screens(static_cast<Layout>(state.range(0)));
    screens.open_records();
    bool all = false;
    for (auto _ : state) {
        screens.shell.dispatch(all ? command::kRangeAll : command::kRangeThisMonth);
        all = !all;
    }
}
BENCHMARK(BM_ChangeRecordsRange)->ArgName("loaded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Column 0 sorts by date, column 2 by amount.
void BM_SortRecords(benchmark::State& state) {
    HouseholdScreens screens;
    screens.open_records();
    ListView* list = screens.records_list();
    for (auto _ : state) list->notifications.column_clicked(static_cast<int>(state.range(0)));
    state.counters["rows"] = list->list_model()->rowCount();
}
BENCHMARK(BM_SortRecords)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_OpenCategoryReport(benchmark::State& state) {
    HouseholdScreens screens;
    screens.open_records();
    for (auto _ : state) {
        screens.shell.dispatch(command::kReportCurrentAccount);
        state.PauseTiming();
        screens.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCategoryReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
