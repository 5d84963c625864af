#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class QNetworkReply;
class QSaveFile;
class QTimer;

namespace pw {

enum class DownloadResult {
    done,
    failed,     // the server refused, the connection broke, or the file could not be written
    too_large,  // the body passed `DownloadLimits::largest`
    timed_out,  // no byte for `stall`, or the whole transfer past `deadline`
    cancelled,
};

// What one download may take. A server that never stops sending, or sends a byte now and then,
// ends by these rather than by the user's patience.
struct DownloadLimits {
    std::chrono::milliseconds stall{30000};
    std::chrono::milliseconds deadline{120000};
    uint64_t largest = UINT64_MAX;  // bytes of body
};

struct DownloadOutcome {
    DownloadResult result = DownloadResult::failed;
    std::string detail;   // for a log: "HTTP 404", "no data for 30000 ms", the network error text
    int http_status = 0;  // the server's status when it answered outside 200–299, else 0
};

// One download of a price file into `target`. The body goes to a temporary file beside the target
// that replaces it only when the whole body came with a status 200–299, so a failed or cancelled
// download leaves the previous file as it was. `run` waits in a local event loop, so the window
// stays responsive; `cancel` (say from a button while it waits) ends it with `cancelled`. The body
// is read in pieces of at most `kReadBufferSize` as the disk takes them, so memory stays flat
// however fast the server sends.
class PriceDownload : public QObject {
    Q_OBJECT

  public:
    static constexpr qint64 kReadBufferSize = qint64{64} << 10;

    PriceDownload(QString url, std::filesystem::path target, DownloadLimits limits = {});

    DownloadOutcome run();
    void cancel();
    bool running() const { return reply_ != nullptr; }

  signals:
    void progressed(qint64 received, qint64 total);  // total is -1 while unknown

  private:
    void wait_for_reply(QSaveFile& file);
    void time_out_after(QTimer& timer, std::chrono::milliseconds limit, const std::string& what);
    void save_arrived_bytes(QSaveFile& file);
    void stop_too_large();
    void stop(DownloadOutcome why);

    QString url_;
    std::filesystem::path target_;
    DownloadLimits limits_;
    uint64_t saved_bytes_ = 0;
    QNetworkReply* reply_ = nullptr;          // while running
    std::optional<DownloadOutcome> stopped_;  // set when this side ended the transfer
};

}  // namespace pw
