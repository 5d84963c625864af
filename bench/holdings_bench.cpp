#include <benchmark/benchmark.h>

#include "large_data.h"
#include "securities/holdings.h"
#include "store/data_file.h"

namespace pw::bench {
namespace {

// As after a start: the book is loaded from its file, then the account list rebuilds the holdings.
void BM_RebuildHoldings(benchmark::State& state) {
    Store built;
    fill_securities_store(built);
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
