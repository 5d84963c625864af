#include "shell/program.h"

#include "platform/input_panel.h"
#include "platform/ui_seam.h"
#include "shell/password_dialogs.h"
#include "shell/splash.h"
#include "store/password.h"
#include "store/startup.h"

namespace pw {

Program::Program(AppSettings settings, int splash_milliseconds)
    : settings_(std::move(settings)),
      splash_milliseconds_(splash_milliseconds),
      paths_(device_paths(settings_.root)),
      instance_(settings_.root) {}

bool Program::start() {
    if (!instance_.claim()) return false;
    shell_ = std::make_unique<Shell>(store_, paths_, ProductTexts{});
    DeviceWindow& window = shell_->window();
    window.input_panel()->set_enabled(settings_.input_panel);
    QObject::connect(&instance_, &SingleInstance::raise_requested, &window, [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    // The main window is created with the main screen's menu bar, under the splash.
    shell_->set_menu_bar(Shell::kMainScreenMenuBar);
    window.show();
    show_splash(window.client(), splash_milliseconds_);
    const StartupReport report = run_startup_sequence(store_, paths_);
    for (const UserMessage& message : report.messages) ui_seam::show_message(nullptr, message);
    if (has_password(store_) &&
        run_password_prompt(window.screen(), store_) == PromptResult::cancelled) {
        return false;
    }
    shell_->show_main_screen();
    return true;
}

}  // namespace pw
