#include "shell/screenshot_tour.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <iostream>

#include "platform/device_dialog.h"
#include "platform/ui_seam.h"
#include "shell/commands.h"
#include "shell/password_dialogs.h"
#include "shell/shell.h"
#include "shell/splash.h"
#include "store/password.h"
#include "store/startup.h"

namespace pw {
namespace {

class Tour {
  public:
    Tour(const std::filesystem::path& folder, Shell& shell) : folder_(folder), shell_(shell) {}

    bool take(const QString& name) {
        QApplication::processEvents();
        const QPixmap picture = shell_.window().grab();
        const QString suffix = picture.devicePixelRatio() > 1.5 ? QStringLiteral("@2x") : QString();
        const QString path =
            QString::fromStdString((folder_ / "").string()) + name + suffix + ".png";
        if (!picture.save(path)) {
            std::cerr << "pursewell: cannot write " << path.toStdString() << "\n";
            return false;
        }
        return true;
    }

    // Opens a dialog through the command and photographs it before it is cancelled.
    bool take_dialog(const QString& name, const std::function<void()>& open,
                     const std::function<void(DeviceDialog&)>& fill = {}) {
        bool taken = false;
        ui_seam::script_dialog([&](DeviceDialog& dialog) {
            if (fill) fill(dialog);
            taken = take(name);
            dialog.end(kIdCancel);
        });
        open();
        return taken;
    }

  private:
    std::filesystem::path folder_;
    Shell& shell_;
};

}  // namespace

int run_screenshot_tour(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    QTemporaryDir root;
    Store store;
    const DevicePaths paths = device_paths(root.path().toStdString());
    Shell shell(store, paths, ProductTexts{});
    shell.window().show();
    ui_seam::start_scripting();
    Tour tour(folder, shell);

    QWidget* splash = create_splash(shell.window().client());
    bool all = tour.take(QStringLiteral("121-splash"));
    delete splash;
    run_startup_sequence(store, paths);
    shell.show_main_screen();
    all = tour.take(QStringLiteral("main-screen")) && all;
    all = tour.take_dialog(QStringLiteral("103-about"), [&] { shell.dispatch(command::kAbout); }) &&
          all;
    all = tour.take_dialog(
              QStringLiteral("118-set-password"), [&] { shell.dispatch(command::kSetPassword); },
              [](DeviceDialog& dialog) {
                  dialog.type(1008, QStringLiteral("1234"));
                  dialog.type(1009, QStringLiteral("12"));
              }) &&
          all;
    store.password_check = make_password_verifier(u"1234");
    all = tour.take_dialog(QStringLiteral("116-password"), [&] {
        run_password_prompt(shell.window().screen(), store);
    }) && all;
    shell.dispatch(command::kHelp);
    all = tour.take(QStringLiteral("help")) && all;
    ui_seam::stop_scripting();
    return all ? 0 : 1;
}

}  // namespace pw
