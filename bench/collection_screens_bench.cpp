// The list screens of the collections other than the journal, each at its limit of 65,535 rows:
// opening the account list and sorting it, the category list, the memo list and its ranges, and
// the exchange rates.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <string>

#include "accounts/accounts.h"
#include "currencies/currency_table.h"
#include "household/categories.h"
#include "memos/memo_list.h"
#include "platform/list_view.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "store/collection_limits.h"

namespace pw::bench {
namespace {

std::u16string numbered(std::u16string_view stem, size_t i) {
    std::u16string name(stem);
    for (const char digit : std::to_string(i)) name += static_cast<char16_t>(digit);
    return name;
}

// Every collection full; the accounts' balances and names run against their order.
class FullCollections {
  public:
    FullCollections() {
        for (size_t i = 0; i < kMaxRecords; ++i) {
            Account* account = add_account(store.accounts,
                                           {.name = numbered(u"账户", kMaxRecords - i), .kind = 2});
            account->balance = static_cast<double>((i * 7919) % 100000) / 100.0;
            add_memo(store.memos, {.start_date = make_date(2026, 1 + static_cast<int>(i % 12), 1),
                                   .end_date = make_date(2027, 12, 31),
                                   .text = numbered(u"记事", i)});
            add_currency(store.currencies, numbered(u"货币", i), 1.0 + static_cast<double>(i % 9));
        }
        create_default_categories(store.categories);
        while (category_list_has_room(store.categories))
            add_category(store.categories, 0, numbered(u"分类", store.categories.size()));
        shell.dispatch(command::kOpenHousehold);
    }
    ListView* list(int id) {
        return shell.window().client()->findChild<ListView*>(
            QStringLiteral("list0x%1").arg(id, 0, 16));
    }
    // The screens that went are deleted once the events flow.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    FixedClock clock{make_date_time(2026, 6, 15, 10, 30, 0)};
    Store store;
    Shell shell{store, ProductTexts{}};
};

// Opens the screen of a command each iteration; the list's rows are counted.
void open_each_time(benchmark::State& state, int command, int list_id) {
    FullCollections full;
    for (auto _ : state) {
        full.shell.dispatch(command);
        state.PauseTiming();
        full.settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = full.list(list_id)->list_model()->rowCount();
}

void BM_OpenAccountList(benchmark::State& state) {
    open_each_time(state, command::kHouseholdBack, 0x8805);
}
BENCHMARK(BM_OpenAccountList)->Unit(benchmark::kMillisecond);

void BM_OpenCategoryList(benchmark::State& state) {
    open_each_time(state, command::kCategoryList, 0x8807);
}
BENCHMARK(BM_OpenCategoryList)->Unit(benchmark::kMillisecond);

void BM_OpenMemoList(benchmark::State& state) {
    open_each_time(state, command::kMemoList, 0x8809);
}
BENCHMARK(BM_OpenMemoList)->Unit(benchmark::kMillisecond);

void BM_OpenExchangeRates(benchmark::State& state) {
    open_each_time(state, command::kExchangeRates, 0x8810);
}
BENCHMARK(BM_OpenExchangeRates)->Unit(benchmark::kMillisecond);

// Column 0 sorts by name, column 1 by balance.
void BM_SortAccountList(benchmark::State& state) {
    FullCollections full;
    full.shell.dispatch(command::kHouseholdBack);
    ListView* list = full.list(0x8805);
    for (auto _ : state) list->notifications.column_clicked(static_cast<int>(state.range(0)));
    state.counters["rows"] = list->list_model()->rowCount();
}
BENCHMARK(BM_SortAccountList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The memo list's drop-down: this month's memos, then all of them.
void BM_ChangeMemoRange(benchmark::State& state) {
    FullCollections full;
    full.shell.dispatch(command::kMemoList);
    auto* ranges =
        full.shell.window().client()->findChild<QComboBox*>(QStringLiteral("combo0x8820"));
    bool all = false;
    for (auto _ : state) {
        emit ranges->activated(all ? 0 : 2);
        all = !all;
    }
}
BENCHMARK(BM_ChangeMemoRange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
