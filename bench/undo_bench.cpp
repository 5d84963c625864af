// Undo over a journal at its limit: what a change adds to its save, what an undo costs, and how
// large the log grows.
#include <benchmark/benchmark.h>

#include "large_data.h"
#include "startup/step_name.h"
#include "store/data_file.h"
#include "store/journal_operations.h"
#include "undo/change_log.h"
#include "undo/change_log_file.h"

namespace pw::bench {
namespace {

// Where a change lies in the journal: one entry in its middle; its first and last entries (as a
// sale changed again changes the realised profit of a later one), so that every record lies
// between the two; or one entry in the first save of a run, which writes the stamps a load
// renewed into every record.
enum class Spread { one_record = 0, whole_journal = 1, first_of_run = 2 };

// The largest file, and the same with one or two entries' amounts changed.
struct OneChange {
    Store store;
    std::vector<uint8_t> before, after;

    explicit OneChange(Spread spread = Spread::one_record) {
        fill_large_store(store);
        before = encode_data_file(store, make_date(2026, 12, 1));
        if (spread == Spread::whole_journal) {
            store.journal.begin()->amount += 1;
            std::prev(store.journal.end())->amount += 1;
        } else {
            std::next(store.journal.begin(), store.journal.size() / 2)->amount += 1;
        }
        if (spread == Spread::first_of_run)
            for (Transaction& record : store.journal)
                record.stamp = make_date_time(2026, 12, 2, 8, 0, 0);
        after = encode_data_file(store, make_date(2026, 12, 2));
    }
};

// What recording a step adds to a change's save: the step, its name. The saver knows the
// fingerprint of the file on disk; the new file is hashed.
void BM_RecordStep(benchmark::State& state) {
    OneChange change(static_cast<Spread>(state.range(0)));
    const Fingerprint on_disk = fingerprint_of(change.before);
    for (auto _ : state) {
        std::optional<ChangeStep> step = make_step(change.before, change.after, on_disk);
        step->name = step_name(*step, change.store);
        benchmark::DoNotOptimize(step);
    }
}
BENCHMARK(BM_RecordStep)->ArgName("spread")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// An undo without the disk: the file before, and the book read anew from it (balances rebuilt).
void BM_UndoStep(benchmark::State& state) {
    OneChange change;
    const ChangeStep step = *make_step(change.before, change.after);
    for (auto _ : state) {
        const std::optional<std::vector<uint8_t>> before = step_back(step, change.after);
        Store store;
        decode_data_file(store, *before);
        benchmark::DoNotOptimize(store.accounts.size());
    }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond);

// The log on disk after 200 changes of the largest file, each spread as above.
void BM_LogOf200Steps(benchmark::State& state) {
    OneChange change(static_cast<Spread>(state.range(0)));
    const ChangeStep step = *make_step(change.before, change.after);
    ChangeLog log;
    for (size_t i = 0; i < ChangeLog::kMostSteps; ++i) log.record(step);
    size_t size = 0;
    for (auto _ : state) size = encode_change_log(log).size();
    state.counters["log_bytes"] = static_cast<double>(size);
    state.counters["file_bytes"] = static_cast<double>(change.after.size());
}
BENCHMARK(BM_LogOf200Steps)
    ->ArgName("spread")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
