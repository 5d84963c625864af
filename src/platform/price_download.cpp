#include "platform/price_download.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

namespace pw {
namespace {

bool is_loopback(const QString& host) {
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}

// The proxy the system is configured with, as the handheld's preconfigured Internet settings. A
// server on this machine (the default price server) is reached directly, as Qt's own sockets do,
// even where the environment names a proxy for everything.
class SystemProxies : public QNetworkProxyFactory {
  public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (is_loopback(query.peerHostName())) return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

DownloadOutcome failure(const QString& detail) {
    return {DownloadResult::failed, detail.toStdString()};
}

QNetworkRequest price_request(const QString& url) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("VezOva"));
    return request;
}

// What the finished reply itself says; an error page or a cut-off body is no price file.
DownloadOutcome reply_outcome(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString status_text = QStringLiteral("HTTP %1").arg(status.toInt());
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        DownloadOutcome refused = failure(status_text);
        refused.http_status = status.toInt();
        return refused;
    }
    if (reply.error() != QNetworkReply::NoError) return failure(reply.errorString());
    if (!status.isValid()) return failure(QStringLiteral("no HTTP answer"));
    return {DownloadResult::done, status_text.toStdString()};
}

}  // namespace

PriceDownload::PriceDownload(QString url, std::filesystem::path target, DownloadLimits limits)
    : url_(std::move(url)), target_(std::move(target)), limits_(limits) {}

DownloadOutcome PriceDownload::run() {
    QSaveFile file(QString::fromStdU16String(target_.u16string()));
    if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxies);
    stopped_.reset();
    saved_bytes_ = 0;
    reply_ = manager.get(price_request(url_));
    reply_->setReadBufferSize(kReadBufferSize);
    wait_for_reply(file);
    // The wait also ends when the program quits under it: a reply not finished keeps nothing.
    if (!reply_->isFinished()) stop({DownloadResult::cancelled, "interrupted"});
    DownloadOutcome outcome = stopped_.value_or(reply_outcome(*reply_));
    reply_ = nullptr;
    if (outcome.result == DownloadResult::done && !file.commit()) {
        return failure(file.errorString());
    }
    // Not committed: the temporary file goes with `file`, the target stays as it was.
    return outcome;
}

void PriceDownload::cancel() {
    stop({DownloadResult::cancelled, "cancelled"});
}

void PriceDownload::wait_for_reply(QSaveFile& file) {
    QEventLoop loop;
    QTimer stall_timer;
    time_out_after(stall_timer, limits_.stall, "no data for");
    // Each byte restarts the stall timer; only this one bounds a server that drips.
    QTimer deadline;
    time_out_after(deadline, limits_.deadline, "not done within");
    // The loop is the context, so the reply's later signals no longer reach this wait's locals.
    connect(reply_, &QNetworkReply::readyRead, &loop, [this, &file, &stall_timer] {
        stall_timer.start();
        save_arrived_bytes(file);
    });
    connect(reply_, &QNetworkReply::downloadProgress, &loop,
            [this, &stall_timer](qint64 received, qint64 total) {
                stall_timer.start();
                // An announced length past the limit ends the download before its body comes.
                if (total > 0 && static_cast<uint64_t>(total) > limits_.largest) stop_too_large();
                emit progressed(received, total);
            });
    connect(reply_, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    stall_timer.start();
    deadline.start();
    if (!reply_->isFinished()) loop.exec();
}

// The timer, once started, ends the download as timed out after `limit`.
void PriceDownload::time_out_after(QTimer& timer, std::chrono::milliseconds limit,
                                   const std::string& what) {
    timer.setSingleShot(true);
    timer.setInterval(limit);
    connect(&timer, &QTimer::timeout, this, [this, limit, what] {
        stop({DownloadResult::timed_out, what + " " + std::to_string(limit.count()) + " ms"});
    });
}

// Written as it arrives, so a large file never sits whole in memory.
void PriceDownload::save_arrived_bytes(QSaveFile& file) {
    const QByteArray bytes = reply_->readAll();
    saved_bytes_ += static_cast<uint64_t>(bytes.size());
    if (saved_bytes_ > limits_.largest) return stop_too_large();
    if (file.write(bytes) != bytes.size()) stop(failure(file.errorString()));
}

void PriceDownload::stop_too_large() {
    stop({DownloadResult::too_large, "more than " + std::to_string(limits_.largest) + " bytes"});
}

void PriceDownload::stop(DownloadOutcome why) {
    if (!reply_ || reply_->isFinished() || stopped_) return;
    stopped_ = std::move(why);
    reply_->abort();  // finishes the reply, which ends the wait
}

}  // namespace pw
