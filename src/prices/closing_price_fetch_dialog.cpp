#include "prices/closing_price_fetch_dialog.h"

#include <optional>

#include "platform/device_dialog.h"
#include "platform/price_download.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "prices/closing_prices.h"
#include "prices/daily_price_url.h"
#include "prices/price_file.h"
#include "resources/price_dialogs.h"

namespace pw {
namespace {

using namespace closing_price_fetch_dialog;

constexpr int kWebTab = 0;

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

// A server that answered has no file for the day: the network is fine, the day is not.
UserMessage download_failure(const DownloadOutcome& outcome) {
    const std::u16string status = to_u16(QString::number(outcome.http_status));
    if (outcome.http_status == 404 || outcome.http_status == 410)
        return {u"服务器上没有该日的收盘价文件（" + status + u"）。", u"出错", MessageIcon::error};
    if (outcome.http_status != 0)
        return {u"服务器未能提供该日的收盘价文件（" + status + u"）。", u"出错",
                MessageIcon::error};
    return {u"下载收盘价文件失败！请检查网络连接。", u"出错", MessageIcon::error};
}

// A download lands beside the file it is for and replaces it only once it reads as a price file:
// an error page sent with status 200 changes neither the file nor the stored prices.
std::filesystem::path arrival_of(const std::filesystem::path& target) {
    std::filesystem::path arrival = target;
    arrival += ".download";
    return arrival;
}

bool is_price_file(const std::filesystem::path& file) {
    ClosingPriceList scratch;
    const ImportOutcome outcome = import_closing_prices(scratch, file);
    return outcome.result == PriceFileResult::done && scratch.size() > 0;
}

// One fetch: the download when it is one, then the import, with the status of each step.
class PriceFetch {
  public:
    PriceFetch(DeviceDialog& dialog, ClosingPriceList& prices, const PriceFetchPlaces& places,
               const std::function<void()>& imported)
        : dialog_(dialog), prices_(prices), places_(places), imported_(imported) {}

    void start() {
        // Each fetch shows its own progress.
        dialog_.set_value(kProgress, 0);
        if (dialog_.selected(kSource) == kWebTab) {
            // The server's file for a day holds that day's prices.
            const Date day = dialog_.date(kDay);
            if (download(day) && accept_download()) import(places_.download_target, day);
        } else {
            import(to_u16(dialog_.text(kPath)), std::nullopt);
        }
    }

    // "关闭" while a download waits ends the download first: nothing of it is kept.
    void close() {
        if (download_) download_->cancel();
        dialog_.end(kClose);
    }

  private:
    bool download(const Date& day) {
        show_status(dialog_, QStringLiteral("正在下载收盘价..."));
        const auto url = daily_price_url(places_.server, day);
        if (const auto* refused = std::get_if<UserMessage>(&url)) return failed(*refused);
        PriceDownload download(QString::fromStdString(std::get<std::string>(url)),
                               arrival_of(places_.download_target));
        // The dialog stays responsive while it waits: one download at a time.
        download_ = &download;
        dialog_.enable(kStart, false);
        const DownloadOutcome outcome = download.run();
        dialog_.enable(kStart, true);
        download_ = nullptr;
        if (outcome.result == DownloadResult::cancelled) return false;
        if (outcome.result == DownloadResult::failed) return failed(download_failure(outcome));
        return true;
    }

    bool accept_download() {
        const std::filesystem::path arrival = arrival_of(places_.download_target);
        std::error_code error;
        if (!is_price_file(arrival)) {
            std::filesystem::remove(arrival, error);
            return failed(
                {u"下载的文件不是收盘价文件，未作任何改动。", u"出错", MessageIcon::error});
        }
        std::filesystem::rename(arrival, places_.download_target, error);
        if (error) {
            std::filesystem::remove(arrival, error);
            return failed({u"无法保存下载的收盘价文件！", u"出错", MessageIcon::error});
        }
        return true;
    }

    bool failed(const UserMessage& message) {
        ui_seam::show_message(&dialog_, message);
        show_status(dialog_, QStringLiteral("下载收盘价出错。"));
        return false;
    }

    // Without a day the prices are of the day the file was last changed.
    void import(const std::filesystem::path& file, const std::optional<Date>& day) {
        show_status(dialog_, QStringLiteral("处理收盘价中..."));
        const ImportProgress progress{
            .set_range = [this](int maximum) { dialog_.set_range(kProgress, 0, maximum); },
            .set_position = [this](int position) { dialog_.set_value(kProgress, position); }};
        const ImportOutcome outcome =
            day ? import_closing_prices_of_day(prices_, file, *day, &progress)
                : import_closing_prices(prices_, file, &progress);
        if (outcome.message) ui_seam::show_message(&dialog_, *outcome.message);
        if (outcome.result != PriceFileResult::done) {
            show_status(dialog_, QStringLiteral("处理收盘价出错。"));
            return;
        }
        show_status(dialog_, QStringLiteral("获取收盘价成功。"));
        imported_();
    }

    DeviceDialog& dialog_;
    ClosingPriceList& prices_;
    const PriceFetchPlaces& places_;
    const std::function<void()>& imported_;
    PriceDownload* download_ = nullptr;
};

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
