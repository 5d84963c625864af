#include <benchmark/benchmark.h>

#include <cstdlib>

#include "large_data.h"
#include "startup/data_file_saver.h"
#include "store/data_file.h"

namespace pw::bench {
namespace {

std::filesystem::path bench_file() {
    return std::filesystem::temp_directory_path() / "pursewell-bench" / "PWELL.DAT";
}

// Reads the file and rebuilds every balance from the journal, as a start does.
void BM_LoadDataFile(benchmark::State& state) {
    Store large;
    fill_large_store(large);
    if (!save_data_file(large, bench_file()).saved) state.SkipWithError("cannot write the file");
    for (auto _ : state) {
        Store store;
        benchmark::DoNotOptimize(load_data_file(store, bench_file()));
    }
    state.counters["transactions"] = static_cast<double>(large.journal.size());
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);

// Encoding and the safe write: new file, flushed to disk, renamed over the old one.
void BM_SaveDataFile(benchmark::State& state) {
    Store store;
    fill_large_store(store);
    for (auto _ : state) {
        if (!save_data_file(store, bench_file()).saved) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(bench_file())));
}
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMillisecond);

// The first save of a run's first change: the file as loaded goes to the backups (the oldest
// beyond ten removed), then the safe write. Later saves cost what BM_SaveDataFile does.
void BM_FirstSaveOfARun(benchmark::State& state) {
    Store store;
    fill_large_store(store);
    const DevicePaths paths = device_paths(bench_file().parent_path() / "root");
    if (!save_data_file(store, paths.data_file).saved) state.SkipWithError("cannot write the file");
    StartupReport loaded;
    loaded.load.outcome = LoadOutcome::loaded;
    for (auto _ : state) {
        DataFileSaver saver(paths, loaded, store);
        if (!saver.save(store, SaveCause::change).saved) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_FirstSaveOfARun)->Unit(benchmark::kMillisecond);

void BM_EncodeDataFile(benchmark::State& state) {
    Store store;
    fill_large_store(store);
    for (auto _ : state) benchmark::DoNotOptimize(encode_data_file(store, local_now()));
}
BENCHMARK(BM_EncodeDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
