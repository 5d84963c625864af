// The securities screens over a journal at its limit: what the user waits for when opening an
// account's holdings, confirming a purchase and opening the account details.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <iterator>

#include "large_data.h"
#include "platform/list_view.h"
#include "screen_kit/commands.h"
#include "securities/account_figures.h"
#include "securities/trade_checks.h"
#include "securities/trade_storage.h"
#include "shell/shell.h"
#include "store/journal_operations.h"

namespace pw::bench {
namespace {

class SecuritiesScreens {
  public:
    // The account list of the securities book rebuilds the holdings as it opens.
    SecuritiesScreens() {
        fill_securities_store(store);
        account = &*store.accounts.begin();
        shell.dispatch(command::kOpenSecurities);
    }
    void open_account() { shell.open_account_records(account); }
    ListView* holdings_list() {
        return shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8811"));
    }
    // The screens that went are deleted once the events flow.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // A full journal refuses a purchase: the last record goes, and the holdings follow.
    void leave_room_for_one_record() {
        journal_remove(store.journal, &*std::prev(store.journal.end()));
        rebuild_holdings(shell.holdings(), store);
    }

    Store store;
    Shell shell{store, ProductTexts{}};
    Account* account = nullptr;
};

void BM_OpenSecuritiesAccount(benchmark::State& state) {
    SecuritiesScreens screens;
    for (auto _ : state) {
        screens.open_account();
        state.PauseTiming();
        screens.settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = screens.holdings_list()->list_model()->rowCount();
}
BENCHMARK(BM_OpenSecuritiesAccount)->Unit(benchmark::kMillisecond);

// A trade of a code the account holds makes the journal full again. It is dated in the book's
// last year, as most trades fall in a year that already has records. Taking the record out of
// the journal leaves its units in the holding, so the holding is put back as it was before the
// trade: every iteration stores into the same data, without the rebuild a removal would otherwise
// need. A sale also leaves its entry in the realised-profit list, one an iteration.
void store_trade_again_and_again(benchmark::State& state, TradeDirection direction,
                                 const std::u16string& quantity) {
    SecuritiesScreens screens;
    screens.leave_room_for_one_record();
    Store& store = screens.store;
    HoldingLists& holdings = screens.shell.holdings();
    const TradeContext context{store.closing_prices, store.fee_schedules, holdings,
                               *screens.account};
    Holding* holding = holdings.find(screens.account,
                                     holdings_with_units(holdings, *screens.account).front()->code);
    const Holding before = *holding;
    const BuySellInput trade{.date = make_date(2004, 6, 1),
                             .code = before.code,
                             .price = u"10.50",
                             .quantity = quantity};
    for (auto _ : state) {
        const TradeCheck checked = check_buy_sell(context, direction, trade);
        const Transaction* stored =
            store_securities_record(store, holdings, std::get<SecuritiesValues>(checked));
        state.PauseTiming();
        journal_remove(store.journal, stored);
        *holding = before;
        state.ResumeTiming();
    }
}

void BM_StoreSecuritiesPurchase(benchmark::State& state) {
    store_trade_again_and_again(state, TradeDirection::buy, u"100");
}
BENCHMARK(BM_StoreSecuritiesPurchase)->Unit(benchmark::kMicrosecond);

// A sale's realised profit is taken against the holding just before it: the code's records of the
// account are replayed up to the sale.
void BM_StoreSecuritiesSale(benchmark::State& state) {
    store_trade_again_and_again(state, TradeDirection::sell, u"1");
}
BENCHMARK(BM_StoreSecuritiesSale)->Unit(benchmark::kMicrosecond);

void BM_SecuritiesAccountFigures(benchmark::State& state) {
    SecuritiesScreens screens;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            account_figures(screens.store.journal, screens.shell.holdings(), *screens.account));
    }
}
BENCHMARK(BM_SecuritiesAccountFigures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
