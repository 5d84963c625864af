/*
 * Reads the command line, prepares the environment for Qt, and then runs either the screenshot
 * tour or the program with its event loop. The order matters: Qt reads its scale factor and
 * platform when QApplication is built, so both are set before that. The automatic scale needs the
 * screen's width, which is known only afterwards, and therefore starts the process again.
 */
#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/device_style.h"
#include "shell/app_settings.h"
#include "shell/program.h"
#include "shell/screenshot_tour.h"

namespace {

constexpr const char* kProgramHelp =
    "\n"
    "Pursewell keeps a household book and a securities book in one data file.\n"
    "\n"
    "  --root DIR          the data folder: $PURSEWELL_ROOT, else $XDG_DATA_HOME/pursewell\n"
    "                      (normally ~/.local/share/pursewell)\n"
    "  --scale N           enlarges the handheld screen N times, 1 to 8: $QT_SCALE_FACTOR, else 2\n"
    "                      on screens wider than 1280 px and 1 on others\n"
    "  --no-input-panel    turns the on-screen keypad off; the keyboard always works\n"
    "  --price-server URL  where closing prices are downloaded from: $PURSEWELL_PRICE_SERVER,\n"
    "                      else http://127.0.0.1:8000\n"
    "  --contact TEXT      the about box's third line: $PURSEWELL_CONTACT, else empty\n"
    "  --screenshots DIR   renders every screen and dialog to PNG files in DIR offscreen, then\n"
    "                      exits\n"
    "  --help              prints this help and exits\n"
    "  --version           prints the version and exits\n";

bool asks_for(const std::vector<std::string>& arguments, std::initializer_list<const char*> names) {
    return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
        return std::find(names.begin(), names.end(), argument) != names.end();
    });
}

// Keeps an unset variable (nullopt) apart from one set to an empty text.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Qt takes its scale factor before the application starts: a wide screen without --scale starts
// the program once more at 2. When the restart fails the program goes on at 1.
void restart_at_double_scale(const QApplication& app, char** argv) {
    // A factor already set is left alone. This also ends the cycle: the restarted process finds
    // the "2" set below and returns here.
    if (environment("QT_SCALE_FACTOR") || !app.primaryScreen()) return;
    if (app.primaryScreen()->geometry().width() <= 1280) return;
    setenv("QT_SCALE_FACTOR", "2", 1);
    // Replaces this process with the same executable and arguments, and returns only on failure.
    execv("/proc/self/exe", argv);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Answered before the settings are parsed, so help appears even beside an option that would be
    // refused.
    if (asks_for(arguments, {"--help", "-h"})) {
        std::cout << pw::kAppUsage << kProgramHelp;
        return 0;
    }
    if (asks_for(arguments, {"--version"})) {
        std::cout << "pursewell " PURSEWELL_VERSION "\n";
        return 0;
    }
    const auto parsed = pw::parse_app_settings(arguments, environment);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "pursewell: " << *error << "\nTry 'pursewell --help' for more information.\n";
        return 2;
    }
    // Refers into `parsed`, which lives until main returns.
    const pw::AppSettings& settings = std::get<pw::AppSettings>(parsed);
    // The 1 overwrites a value from the environment, so --scale wins over $QT_SCALE_FACTOR.
    if (settings.scale) setenv("QT_SCALE_FACTOR", std::to_string(*settings.scale).c_str(), 1);
    // The tour needs no display; a platform the user has chosen is kept.
    if (settings.screenshots && !environment("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QApplication app(argc, argv);
    // The desktop matches the window to its menu entry by these: WM_CLASS on X11 (the entry's
    // StartupWMClass), the app id on Wayland (the entry's file name).
    QApplication::setApplicationName(QStringLiteral("pursewell"));
    QApplication::setDesktopFileName(QStringLiteral(PURSEWELL_APP_ID));
    // An explicit scale is already in force, and pictures should not depend on the width of the
    // screen.
    if (!settings.scale && !settings.screenshots) restart_at_double_scale(app, argv);
    pw::apply_device_style();

    // Comes after the style is applied, so the pictures show it, and before a Program is built.
    if (settings.screenshots) return pw::run_screenshot_tour(*settings.screenshots);
    pw::Program program(settings, 2000);
    // A program that does not start gives its own exit code, and the event loop is not entered.
    if (!program.start()) return program.exit_code();
    QObject::connect(&program.shell(), &pw::Shell::quit_requested, &app, &QApplication::exit);
    return app.exec();
}
