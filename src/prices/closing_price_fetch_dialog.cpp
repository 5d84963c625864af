#include "prices/closing_price_fetch_dialog.h"

#include <QCoreApplication>
#include <optional>

#include "platform/device_dialog.h"
#include "platform/price_download.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "prices/daily_price_url.h"
#include "prices/price_file.h"
#include "resources/price_dialogs.h"

namespace pw {
namespace {

using namespace closing_price_fetch_dialog;

// The web tab asks for a day, the file tab for a file.
void show_source(DeviceDialog& dialog, int tab) {
    const bool web = tab == kWebTab;
    dialog.show_control(kPath, !web);
    dialog.show_control(kBrowse, !web);
    dialog.show_control(kDay, web);
    dialog.set_text(kRowLabel, web ? QStringLiteral("日期") : QStringLiteral("文件"));
}

// Painted at once: the steps that follow keep the dialog busy.
void show_status(DeviceDialog& dialog, const QString& status) {
    dialog.set_text(kStatus, status);
    dialog.control(kStatus)->repaint();
}

UserMessage fetch_error(std::u16string text) {
    return {std::move(text), u"出错", MessageIcon::error};
}

// A server that answered has no file for the day: the network is fine, the day is not.
UserMessage download_failure(const DownloadOutcome& outcome) {
    const std::u16string status = to_u16(QString::number(outcome.http_status));
    if (outcome.result == DownloadResult::too_large)
        return fetch_error(u"下载的文件超过16 MB，不是收盘价文件，未作任何改动。");
    if (outcome.result == DownloadResult::timed_out)
        return fetch_error(u"下载收盘价文件超时，未作任何改动！请检查网络连接。");
    if (outcome.http_status == 404 || outcome.http_status == 410)
        return fetch_error(u"服务器上没有该日的收盘价文件（" + status + u"）。");
    if (outcome.http_status != 0)
        return fetch_error(u"服务器未能提供该日的收盘价文件（" + status + u"）。");
    return fetch_error(u"下载收盘价文件失败！请检查网络连接。");
}

// A download lands beside the file it is for and replaces it only once it reads as a price file:
// an error page sent with status 200 changes neither the file nor the stored prices.
std::filesystem::path arrival_of(const std::filesystem::path& target) {
    std::filesystem::path arrival = target;
    arrival += ".download";
    return arrival;
}

// One press of "开始" in the getting-prices dialog: the download when it is one, then the import,
// with the status of each step. Both leave the window working and end at once on "关闭"; the
// import goes into a copy of the prices, so that a stopped or refused one changes nothing.
class PriceFetch {
  public:
    PriceFetch(DeviceDialog& dialog, ClosingPriceList& prices, const PriceFetchPlaces& places,
               const std::function<void()>& imported)
        : dialog_(dialog), prices_(prices), places_(places), imported_(imported) {}

    void start();
    // "关闭": ends a download or an import that is under way, and the dialog.
    void close();

  private:
    bool download(const Date& day);
    void import_download(const Date& day);
    void import_file(const std::filesystem::path& file);
    // The file's prices over a copy of the stored ones; `day` as in `import_closing_prices_of_day`.
    ImportOutcome import_into(ClosingPriceList& trial, const std::filesystem::path& file,
                              const std::optional<Date>& day);
    void take(ClosingPriceList&& trial);
    bool failed(const UserMessage& message);

    DeviceDialog& dialog_;
    ClosingPriceList& prices_;
    const PriceFetchPlaces& places_;
    const std::function<void()>& imported_;
    PriceDownload* download_ = nullptr;
    bool closing_ = false;
};

void PriceFetch::start() {
    // Each fetch shows its own progress; one fetch at a time.
    dialog_.set_value(kProgress, 0);
    dialog_.enable(kStart, false);
    if (dialog_.selected(kSource) == kWebTab) {
        // The server's file for a day holds that day's prices.
        const Date day = dialog_.date(kDay);
        if (download(day)) import_download(day);
    } else {
        import_file(to_u16(dialog_.text(kPath)));
    }
    if (!closing_) dialog_.enable(kStart, true);
}

void PriceFetch::close() {
    closing_ = true;
    if (download_) download_->cancel();
    dialog_.end(kClose);
}

bool PriceFetch::download(const Date& day) {
    show_status(dialog_, QStringLiteral("正在下载收盘价..."));
    const auto url = daily_price_url(places_.server, day);
    if (const auto* refused = std::get_if<UserMessage>(&url)) return failed(*refused);
    PriceDownload download(QString::fromStdString(std::get<std::string>(url)),
                           arrival_of(places_.download_target), {.largest = kLargestPriceFileSize});
    download_ = &download;
    const DownloadOutcome outcome = download.run();
    download_ = nullptr;
    if (outcome.result == DownloadResult::cancelled) return false;
    if (outcome.result != DownloadResult::done) return failed(download_failure(outcome));
    return true;
}

// The download replaces the price file and the stored prices only when it reads whole as a price
// file with at least one price; a full table stops a good file early, and what fitted stays.
void PriceFetch::import_download(const Date& day) {
    const std::filesystem::path arrival = arrival_of(places_.download_target);
    ClosingPriceList trial = prices_;
    const ImportOutcome outcome = import_into(trial, arrival, day);
    std::error_code error;
    if (outcome.result == PriceFileResult::cancelled) {
        std::filesystem::remove(arrival, error);
        return;
    }
    const bool price_file =
        outcome.records > 0 && (outcome.result == PriceFileResult::done || trial.full());
    if (!price_file) {
        std::filesystem::remove(arrival, error);
        failed(fetch_error(u"下载的文件不是收盘价文件，未作任何改动。"));
        return;
    }
    std::filesystem::rename(arrival, places_.download_target, error);
    if (error) {
        std::filesystem::remove(arrival, error);
        failed(fetch_error(u"无法保存下载的收盘价文件！"));
        return;
    }
    if (outcome.message) ui_seam::show_message(&dialog_, *outcome.message);
    take(std::move(trial));
    show_status(dialog_, outcome.result == PriceFileResult::done
                             ? QStringLiteral("获取收盘价成功。")
                             : QStringLiteral("处理收盘价出错。"));
}

// A picked file keeps the import's own rule: the lines before a fault stay.
void PriceFetch::import_file(const std::filesystem::path& file) {
    ClosingPriceList trial = prices_;
    const ImportOutcome outcome = import_into(trial, file, std::nullopt);
    if (outcome.result == PriceFileResult::cancelled) return;
    if (outcome.message) ui_seam::show_message(&dialog_, *outcome.message);
    if (outcome.result != PriceFileResult::read_failed) take(std::move(trial));
    show_status(dialog_, outcome.result == PriceFileResult::done
                             ? QStringLiteral("获取收盘价成功。")
                             : QStringLiteral("处理收盘价出错。"));
}

ImportOutcome PriceFetch::import_into(ClosingPriceList& trial, const std::filesystem::path& file,
                                      const std::optional<Date>& day) {
    show_status(dialog_, QStringLiteral("处理收盘价中..."));
    const ImportProgress progress{
        .set_range = [this](int maximum) { dialog_.set_range(kProgress, 0, maximum); },
        .set_position = [this](int position) { dialog_.set_value(kProgress, position); },
        .carry_on =
            [this] {
                QCoreApplication::processEvents();
                return !closing_ && !dialog_.ended();
            }};
    return day ? import_closing_prices_of_day(trial, file, *day, &progress)
               : import_closing_prices(trial, file, &progress);
}

void PriceFetch::take(ClosingPriceList&& trial) {
    prices_ = std::move(trial);
    imported_();
}

bool PriceFetch::failed(const UserMessage& message) {
    ui_seam::show_message(&dialog_, message);
    show_status(dialog_, QStringLiteral("下载收盘价出错。"));
    return false;
}

}  // namespace

void run_closing_price_fetch_dialog(QWidget* screen, ClosingPriceList& prices,
                                    const PriceFetchPlaces& places,
                                    const std::function<void()>& imported) {
    DeviceDialog dialog(screen, dialog_template());
    // A day is chosen and a file picked far more often than a path is typed.
    dialog.leave_input_panel_alone();
    PriceFetch fetch(dialog, prices, places, imported);
    dialog.set_items(kSource, {QStringLiteral("从网上获取"), QStringLiteral("从文件获取")});
    dialog.set_date(kDay, local_now());
    show_source(dialog, kWebTab);
    dialog.on_tab_changed(kSource, [&](int now) { show_source(dialog, now); });
    dialog.on_click(kBrowse, [&] {
        if (const auto file = ui_seam::choose_file_to_open(
                &dialog, QStringLiteral("打开收盘价文件"), QStringLiteral("文本文件 (*.txt)")))
            dialog.set_text(kPath, QString::fromStdU16String(file->u16string()));
    });
    dialog.on_click(kStart, [&] { fetch.start(); });
    dialog.on_click(kClose, [&] { fetch.close(); });
    // The navigation bar's "ok" leaves as "关闭" does.
    dialog.on_click(kIdOk, [&] { fetch.close(); });
    dialog.focus(kSource);
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
