#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

class QNetworkReply;
class QSaveFile;

namespace pw {

enum class DownloadResult { done, failed, cancelled };

struct DownloadOutcome {
    DownloadResult result = DownloadResult::failed;
    std::string detail;   // for a log: "HTTP 404", "no data for 30000 ms", the network error text
    int http_status = 0;  // the server's status when it answered outside 200–299, else 0
};

// One download of a price file into `target`. The body goes to a temporary file beside the target
// that replaces it only when the whole body came with a status 200–299, so a failed or cancelled
// download leaves the previous file as it was. `run` waits in a local event loop, so the window
// stays responsive; `cancel` (say from a button while it waits) ends it with `cancelled`.
class PriceDownload : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kStallLimit{30000};

    PriceDownload(QString url, std::filesystem::path target,
                  std::chrono::milliseconds stall_limit = kStallLimit);

    DownloadOutcome run();
    void cancel();
    bool running() const { return reply_ != nullptr; }

  signals:
    void progressed(qint64 received, qint64 total);  // total is -1 while unknown

  private:
    void wait_for_reply(QSaveFile& file);
    void save_arrived_bytes(QSaveFile& file);
    void stop(DownloadOutcome why);

    QString url_;
    std::filesystem::path target_;
    std::chrono::milliseconds stall_limit_;
    QNetworkReply* reply_ = nullptr;          // while running
    std::optional<DownloadOutcome> stopped_;  // set when this side ended the transfer
};

}  // namespace pw
