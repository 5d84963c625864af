/*
 * Photographs the closing-price fetch dialog in its stages: both sources before the start, a
 * download waiting, a download failed, the file chooser and a finished import from a file. The
 * network states come from local sockets, so no outside server decides the outcome. Scripts and
 * timers are set up before the command or press that needs them.
 */
#include "shell/price_fetch_tour.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <fstream>

#include "platform/device_dialog.h"
#include "platform/file_chooser.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/price_dialogs.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "shell/tour_camera.h"

namespace pw {
namespace {

using namespace closing_price_fetch_dialog;

// Plays the user in the dialog, opened from the menu as a user opens it.
void fetch(Shell& shell, ui_seam::DialogScript script) {
    // Registered first, as the dispatch opens the dialog that the script is for.
    ui_seam::script_dialog(124, std::move(script));
    shell.dispatch(command::kFetchClosingPrices);
}

// The servers listen without naming a port, so the system picks a free one, which is read back
// here.
std::string address_of(const QTcpServer& server) {
    return "http://127.0.0.1:" + std::to_string(server.serverPort());
}

// A server that takes the request and never answers: the download waits.
bool take_waiting_download(TourCamera& tour, Shell& shell, const std::filesystem::path& folder) {
    QTcpServer silent;
    if (!silent.listen(QHostAddress::LocalHost)) return false;
    shell.set_price_fetch_places({address_of(silent), folder / "Price.txt"});
    bool taken = false;
    fetch(shell, [&](DeviceDialog& dialog) {
        // Started before the press, so that it fires from the event loop 300 ms later, while the
        // request is still unanswered. Closing the dialog from here ends the wait.
        QTimer::singleShot(300, &dialog, [&] {
            taken = tour.take(QStringLiteral("124-fetch-downloading"));
            dialog.press(kClose);
        });
        dialog.press(kStart);
    });
    return taken;
}

// A port nobody listens on: the download fails at once.
bool take_failed_download(TourCamera& tour, Shell& shell, const std::filesystem::path& folder) {
    // Listening for a moment yields a port that was free; once it is closed again, a connection to
    // it is refused.
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost)) return false;
    const std::string address = address_of(closed);
    closed.close();
    shell.set_price_fetch_places({address, folder / "Price.txt"});
    bool all = true;
    ui_seam::script_dialog(124, [&](DeviceDialog& dialog) {
        dialog.press(kStart);
        all = tour.take(QStringLiteral("124-fetch-failed")) && all;
        dialog.press(kClose);
    });
    ui_seam::script_message(u"下载收盘价文件失败！请检查网络连接。", MessageAnswer::ok,
                            [&](DeviceMessageBox&) {
                                all = tour.take(QStringLiteral("message-download-failed")) && all;
                            });
    shell.dispatch(command::kFetchClosingPrices);
    return all;
}

bool take_imported_file(TourCamera& tour, Shell& shell, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "20031231.txt";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the dialog reads it. Binary mode keeps the line ends as written.
    std::ofstream(file, std::ios::binary) << "600000,PF,12.80\r\n000001,SFZ,8.40\r\n";
    bool taken = false;
    fetch(shell, [&](DeviceDialog& dialog) {
        dialog.select(kSource, 1);
        dialog.set_text(kPath, to_qstring(file.u16string()));
        dialog.press(kStart);
        taken = tour.take(QStringLiteral("124-fetch-file-done"));
        dialog.press(kClose);
    });
    return taken;
}

// "浏览": the choice of a file inside the device screen, on a folder of daily files.
bool take_file_chooser(TourCamera& tour, Shell& shell, const std::filesystem::path& folder) {
    const std::filesystem::path files = folder / "prices";
    std::filesystem::create_directories(files / "2003");
    for (const char* name : {"20031229.txt", "20031230.txt", "20031231.txt"})
        std::ofstream(files / name, std::ios::binary) << "600000,PF,12.80\r\n";
    FileChooser chooser(shell.window().screen(), QStringLiteral("打开收盘价文件"),
                        {QStringLiteral("*.txt")}, files);
    chooser.show();
    chooser.raise();
    // The list fills from the disk as it is read.
    QEventLoop loading;
    // An upper limit: after 2 seconds the tour goes on even if the list is not full.
    QTimer::singleShot(2000, &loading, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loading, [&] {
        // Three text files and the folder 2003 make four names.
        if (chooser.shown_names().size() == 4) loading.quit();
    });
    poll.start(20);
    loading.exec();
    chooser.tap(QStringLiteral("20031231.txt"));
    return tour.take(QStringLiteral("file-chooser"));
}

}  // namespace

bool take_price_fetch_screens(TourCamera& tour, Shell& shell, const std::filesystem::path& folder) {
    bool all = tour.take_dialog(124, QStringLiteral("124-fetch-web"),
                                [&] { shell.dispatch(command::kFetchClosingPrices); });
    all = tour.take_dialog(
              124, QStringLiteral("124-fetch-file"),
              [&] { shell.dispatch(command::kFetchClosingPrices); },
              [](DeviceDialog& dialog) { dialog.select(kSource, 1); }) &&
          all;
    all = take_waiting_download(tour, shell, folder) && all;
    all = take_failed_download(tour, shell, folder) && all;
    // Creates the folder along with its subfolders if need be, before the next step writes a file
    // into it.
    all = take_file_chooser(tour, shell, folder) && all;
    return take_imported_file(tour, shell, folder) && all;
}

}  // namespace pw
