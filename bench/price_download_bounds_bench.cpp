// A hostile price server on this machine: a body without end, sent as fast as the connection
// takes it. The download must stop at the largest price file with its memory flat and the window
// never held up; and the import of a file of that size must let the window work as it goes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "platform/price_download.h"
#include "prices/price_file.h"
#include "testing/price_server.h"

namespace pw::bench {
namespace {

double peak_resident_megabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The longest time the event loop went without running a zero-time timer while it lived.
class EventLoopGaps {
  public:
    EventLoopGaps() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longest_ = std::max(longest_, clock_.restart()); });
        clock_.start();
        timer_.start();
    }
    double longest_milliseconds() const { return static_cast<double>(longest_); }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

void BM_EndlessBodyStopsAtTheLargestPriceFile(benchmark::State& state) {
    testing::PriceServer server;
    server.answer("/endless.txt",
                  {.body = QByteArray(64 << 10, '9'), .delivery = testing::Delivery::endless});
    QTemporaryDir folder;
    const std::filesystem::path target = folder.filePath(QStringLiteral("Price.txt")).toStdString();
    const double resident_before = peak_resident_megabytes();
    double longest_gap = 0;
    for (auto _ : state) {
        EventLoopGaps gaps;
        PriceDownload download(server.base_url() + QStringLiteral("/endless.txt"), target,
                               {.largest = kLargestPriceFileSize});
        if (download.run().result != DownloadResult::too_large)
            state.SkipWithError("the endless body was not stopped at the largest size");
        longest_gap = std::max(longest_gap, gaps.longest_milliseconds());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLargestPriceFileSize));
    state.counters["peak_rss_growth_mb"] = peak_resident_megabytes() - resident_before;
    state.counters["longest_event_gap_ms"] = longest_gap;
}
BENCHMARK(BM_EndlessBodyStopsAtTheLargestPriceFile)->Unit(benchmark::kMillisecond);

// The import asks to go on every few thousand lines: the longest stretch without that question
// is how long "关闭" can wait.
void BM_ImportOfTheLargestPriceFileLetsTheWindowWork(benchmark::State& state) {
    std::string file;
    while (file.size() + 17 <= kLargestPriceFileSize) file += "600000,PF,77.00\r\n";
    double longest_gap = 0;
    for (auto _ : state) {
        ClosingPriceList prices;
        QElapsedTimer since_last;
        since_last.start();
        qint64 longest = 0;
        const ImportProgress progress{.set_range = [](int) {},
                                      .set_position = [](int) {},
                                      .carry_on =
                                          [&] {
                                              longest = std::max(longest, since_last.restart());
                                              return true;
                                          }};
        import_closing_price_bytes(prices, file, local_now(), &progress);
        longest_gap = std::max(longest_gap, static_cast<double>(longest));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
    state.counters["longest_gap_ms"] = longest_gap;
}
BENCHMARK(BM_ImportOfTheLargestPriceFileLetsTheWindowWork)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
