// Getting a trading day's prices as the dialog does: a 65,535-line file fetched from a price server
// on this machine and imported over the prices of the day before.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "large_data.h"
#include "platform/price_download.h"
#include "prices/price_file.h"
#include "testing/price_server.h"

namespace pw::bench {
namespace {

void BM_FetchAndImportPriceFile(benchmark::State& state) {
    const std::string file = large_price_file();
    testing::PriceServer server;
    server.answer("/download/stockdata/20030205.txt",
                  {.body = QByteArray(file.data(), static_cast<qsizetype>(file.size()))});
    const QString url = server.base_url() + QStringLiteral("/download/stockdata/20030205.txt");
    QTemporaryDir folder;
    const std::filesystem::path target = folder.filePath(QStringLiteral("Price.txt")).toStdString();
    ClosingPriceList prices;
    import_closing_price_bytes(prices, file, local_now());
    int positions = 0;
    const ImportProgress progress{.set_range = [](int) {},
                                  .set_position = [&positions](int) { ++positions; }};
    for (auto _ : state) {
        PriceDownload download(url, target);
        if (download.run().result != DownloadResult::done) state.SkipWithError("download failed");
        if (import_closing_prices(prices, target, &progress).result != PriceFileResult::done)
            state.SkipWithError("import failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
    state.counters["progress_steps"] =
        benchmark::Counter(positions, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FetchAndImportPriceFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
