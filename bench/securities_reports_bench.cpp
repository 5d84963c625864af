// The securities reports over a journal at its limit, all of it on one account: what the user
// waits for when opening the trade list or the profit-and-loss list on all records, sorting them
// and changing their range.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "large_data.h"
#include "platform/list_view.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"

namespace pw::bench {
namespace {

struct Report {
    int command;
    const char* list;
};
constexpr Report kTradeList{command::kTradeList, "list0x8812"};
constexpr Report kProfitAndLoss{command::kProfitAndLoss, "list0x8813"};

class ReportScreens {
  public:
    // The account's securities screen, where the reports are opened from.
    // Built record by record, or read from its file as at every start (`read_as_at_start`).
    explicit ReportScreens(bool as_loaded = false) {
        if (as_loaded) {
            Store built;
            fill_one_securities_account_store(built);
            read_as_at_start(built, store);
        } else {
            fill_one_securities_account_store(store);
        }
        Account* account = store.current_account;
        shell.dispatch(command::kOpenSecurities);
        shell.open_account_records(account);
    }
    // As the user does: the report from "列表", then "全部记录".
    void open_on_all_records(const Report& report) {
        shell.dispatch(report.command);
        shell.dispatch(command::kRangeAll);
    }
    // Back to the securities screen, the reports' list deleted.
    void leave() {
        shell.dispatch(command::kReportsBack);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ListView* list(const Report& report) {
        return shell.window().client()->findChild<ListView*>(QString::fromLatin1(report.list));
    }

    Store store;
    Shell shell{store, ProductTexts{}};
};

const Report& report_of(const benchmark::State& state) {
    return state.range(0) == 0 ? kTradeList : kProfitAndLoss;
}

// Opening fills today's records first; "全部记录" fills them all.
void BM_OpenReportOnAllRecords(benchmark::State& state) {
    ReportScreens screens(state.range(1) != 0);
    const Report& report = report_of(state);
    for (auto _ : state) {
        screens.open_on_all_records(report);
        state.PauseTiming();
        state.counters["rows"] = screens.list(report)->list_model()->rowCount();
        screens.leave();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenReportOnAllRecords)
    ->ArgNames({"report", "loaded"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Column 0 sorts by date, column 1 by code, column 3 by amount (trade list) or profit (profit and
// loss).
void BM_SortReport(benchmark::State& state) {
    ReportScreens screens;
    const Report& report = report_of(state);
    screens.open_on_all_records(report);
    ListView* list = screens.list(report);
    for (auto _ : state) list->notifications.column_clicked(static_cast<int>(state.range(1)));
    state.counters["rows"] = list->list_model()->rowCount();
}
BENCHMARK(BM_SortReport)
    ->ArgNames({"report", "column"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 3})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 3})
    ->Unit(benchmark::kMillisecond);

void BM_ChangeReportRange(benchmark::State& state) {
    ReportScreens screens(state.range(1) != 0);
    const Report& report = report_of(state);
    screens.open_on_all_records(report);
    bool all = false;
    for (auto _ : state) {
        screens.shell.dispatch(all ? command::kRangeAll : command::kRangeThisMonth);
        all = !all;
    }
}
BENCHMARK(BM_ChangeReportRange)
    ->ArgNames({"report", "loaded"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
