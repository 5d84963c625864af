#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <iostream>

#include "platform/device_style.h"
#include "shell/app_settings.h"
#include "shell/program.h"
#include "shell/screenshot_tour.h"

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Qt takes its scale factor before the application starts: a wide screen without --scale starts
// the program once more at 2. When the restart fails the program goes on at 1.
void restart_at_double_scale(const QApplication& app, char** argv) {
    if (environment("QT_SCALE_FACTOR") || !app.primaryScreen()) return;
    if (app.primaryScreen()->geometry().width() <= 1280) return;
    setenv("QT_SCALE_FACTOR", "2", 1);
    execv("/proc/self/exe", argv);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = pw::parse_app_settings(arguments, environment);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "pursewell: " << *error << "\n" << pw::kAppUsage;
        return 2;
    }
    const pw::AppSettings& settings = std::get<pw::AppSettings>(parsed);
    if (settings.scale) setenv("QT_SCALE_FACTOR", std::to_string(*settings.scale).c_str(), 1);
    if (settings.screenshots && !environment("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QApplication app(argc, argv);
    if (!settings.scale && !settings.screenshots) restart_at_double_scale(app, argv);
    pw::apply_device_style();

    if (settings.screenshots) return pw::run_screenshot_tour(*settings.screenshots);
    pw::Program program(settings, 2000);
    if (!program.start()) return 0;
    QObject::connect(&program.shell(), &pw::Shell::quit_requested, &app, &QApplication::exit);
    return app.exec();
}
