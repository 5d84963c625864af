#include <benchmark/benchmark.h>

#include <fstream>

#include "large_data.h"
#include "prices/price_file.h"

namespace pw::bench {
namespace {

// The start-up import of a 65,535-line file from disk into an empty list, as every start does.
void BM_ImportPriceFile(benchmark::State& state) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "pursewell-bench" / "Price.txt";
    std::filesystem::create_directories(path.parent_path());
    const std::string file = large_price_file();
    std::ofstream(path, std::ios::binary) << file;
    for (auto _ : state) {
        ClosingPriceList prices;
        const ImportOutcome outcome = import_closing_prices(prices, path);
        if (outcome.result != PriceFileResult::done) state.SkipWithError("import failed");
        benchmark::DoNotOptimize(prices.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_ImportPriceFile)->Unit(benchmark::kMillisecond);

// A second import over the same codes: every line updates its record.
void BM_ReimportPriceFile(benchmark::State& state) {
    const std::string file = large_price_file();
    ClosingPriceList prices;
    import_closing_price_bytes(prices, file, local_now());
    for (auto _ : state)
        benchmark::DoNotOptimize(import_closing_price_bytes(prices, file, local_now()));
}
BENCHMARK(BM_ReimportPriceFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
