#include <benchmark/benchmark.h>

#include "large_data.h"
#include "store/journal_operations.h"

namespace pw::bench {
namespace {

void BM_RecomputeBalances(benchmark::State& state) {
    Store store;
    fill_large_store(store);
    for (auto _ : state) {
        recompute_balances(store.accounts, store.journal, ActiveBook::securities);
        benchmark::DoNotOptimize(store.accounts.front().balance);
    }
}
BENCHMARK(BM_RecomputeBalances)->Unit(benchmark::kMillisecond);

// Filling the journal to its limit: each record is placed by year among all the others.
void BM_FillJournal(benchmark::State& state) {
    for (auto _ : state) {
        Store store;
        fill_large_store(store);
        benchmark::DoNotOptimize(store.journal.size());
    }
}
BENCHMARK(BM_FillJournal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
