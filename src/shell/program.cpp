#include "shell/program.h"

#include <iostream>

#include "common/system_error_reason.h"
#include "platform/input_panel.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "shell/password_dialogs.h"
#include "shell/splash.h"
#include "startup/startup.h"
#include "store/password.h"

namespace pw {
namespace {

// Every spelling of one folder is one folder: the lock, the running window's address and the
// files are all keyed by the resolved path.
AppSettings with_resolved_root(AppSettings settings) {
    settings.root = resolved_data_folder(settings.root);
    return settings;
}

}  // namespace

Program::Program(AppSettings settings, int splash_milliseconds)
    : settings_(with_resolved_root(std::move(settings))),
      splash_milliseconds_(splash_milliseconds),
      paths_(device_paths(settings_.root)),
      instance_(settings_.root) {}

bool Program::start() {
    if (!take_data_folder()) return false;
    create_window();
    show_splash(shell_->window().client(), splash_milliseconds_);
    if (ended_) return false;
    const StartupReport report = run_startup_sequence(store_, paths_);
    for (const auto* messages : {&report.messages, &report.price_file_messages}) {
        for (const UserMessage& message : *messages) {
            ui_seam::show_message(shell_->window().screen(), message);
            if (ended_) return false;
        }
    }
    forget_damaged_notice(paths_);
    if (has_password(store_) &&
        run_password_prompt(shell_->window().screen(), store_) == PromptResult::cancelled) {
        return false;
    }
    saver_.emplace(paths_, report, store_);
    if (saver_->history().set_aside()) tell_undo_log_set_aside();
    shell_->attach_saver(*saver_);
    shell_->show_main_screen();
    return true;
}

// The changes before this start can no longer be taken back: the user learns it now, not at the
// first "撤销".
void Program::tell_undo_log_set_aside() {
    std::filesystem::path kept = saver_->history().path();
    kept += ".old";
    ui_seam::show_message(
        shell_->window().screen(),
        {u"撤销记录不属于这个数据文件，已另存为" + kept.u16string() + u"。以前的修改不能再撤销。",
         u"撤销", MessageIcon::warning});
}

bool Program::take_data_folder() {
    // Only the folder's one writer may read the data it will save.
    lock_ = std::make_unique<FolderLock>(settings_.root);
    if (lock_->state() == FolderLock::State::busy) {
        if (!instance_.raise_first()) std::cerr << "pursewell: " << lock_->reason() << "\n";
        return false;
    }
    if (lock_->state() == FolderLock::State::failed) {
        // Without the lock nothing keeps a second writer out, and one of two would lose changes.
        std::cerr << "pursewell: " << lock_->reason()
                  << "; not started, so that no change is lost\n";
        create_window();
        ui_seam::show_message(shell_->window().screen(),
                              {u"无法锁定数据文件夹（" + system_error_reason(lock_->error()) +
                                   u"），程序不能运行：两个程序同时修改数据会丢失修改。",
                               u"出错", MessageIcon::error});
        exit_code_ = 1;
        return false;
    }
    instance_.listen();
    return true;
}

void Program::create_window() {
    ProductTexts texts;
    texts.contact_line = to_u16(QString::fromStdString(settings_.contact));
    shell_ = std::make_unique<Shell>(store_, std::move(texts));
    shell_->set_price_fetch_places({settings_.price_server, paths_.download_file});
    // A close before the main screen shows ends the splash, message or prompt it came during;
    // start() then returns false.
    QObject::connect(shell_.get(), &Shell::quit_requested, [this] {
        ended_ = true;
        ui_seam::end_every_wait();
    });
    DeviceWindow& window = shell_->window();
    window.input_panel()->set_enabled(settings_.input_panel);
    QObject::connect(&instance_, &SingleInstance::raise_requested, &window, [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    // Nothing to choose before the main screen: the menu bar comes with it.
    window.show();
}

}  // namespace pw
