#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "accounts/accounts.h"
#include "securities/holdings.h"
#include "securities_reports/fee_schedules.h"
#include "store/data_file.h"
#include "store/journal_operations.h"

namespace pw::bench {
namespace {

// 20 securities accounts, 5,000 priced codes and a journal full of their trades.
void fill_securities_book(Store& store) {
    create_default_fee_schedules(store.fee_schedules);
    std::vector<std::u16string> codes;
    for (int i = 0; i < 5000; ++i) {
        const std::string code = std::to_string(600000 + i);
        codes.emplace_back(code.begin(), code.end());
        add_closing_price(store.closing_prices, codes.back(), u"示例股份", 10.0 + i % 50);
    }
    std::vector<Account*> accounts;
    for (int i = 0; i < 20; ++i)
        accounts.push_back(add_account(store.accounts, {.name = u"证券", .kind = 4}));
    uint32_t seed = 7;
    auto next = [&] { return seed = seed * 1664525 + 1013904223, seed >> 8; };
    while (!store.journal.full()) {
        Account* account = accounts[next() % accounts.size()];
        const bool buying = next() % 3 != 0;
        journal_add_securities_record(
            store.journal,
            {.date = make_date(static_cast<int>(2000 + next() % 5), 1, 1),
             .account = account,
             .other_account = account,
             .other_amount = buying ? -1005.0 : 995.0,
             .code = codes[next() % codes.size()],
             .price = 10.0,
             .quantity = buying ? 100 : -50,
             .kind = static_cast<uint16_t>(buying ? securities_kind::buy : securities_kind::sell)});
    }
}

// As after a start: the book is loaded from its file, then the account list rebuilds the holdings.
void BM_RebuildHoldings(benchmark::State& state) {
    Store built;
    fill_securities_book(built);
    Store store;
    decode_data_file(store, encode_data_file(built, local_now()));
    HoldingLists holdings;
    for (auto _ : state) {
        rebuild_holdings(holdings, store);
        benchmark::DoNotOptimize(holdings.holdings().size());
    }
    state.counters["holdings"] = static_cast<double>(holdings.holdings().size());
}
BENCHMARK(BM_RebuildHoldings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
