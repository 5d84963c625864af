#pragma once

#include <memory>
#include <optional>

#include "platform/single_instance.h"
#include "shell/app_settings.h"
#include "shell/shell.h"
#include "startup/data_file_saver.h"
#include "store/folder_lock.h"

namespace pw {

// One run of the program: the start-up in its order, then the main window until the exit button.
class Program {
  public:
    Program(AppSettings settings, int splash_milliseconds);

    // Folder lock, window, splash, data, password, main screen. False when the program is to end
    // at once: with `exit_code` 0 when another instance holds the data folder, the password prompt
    // was cancelled, or the window was closed before the main screen showed; 1 when the data
    // folder could not be locked.
    bool start();
    int exit_code() const { return exit_code_; }

    Store& store() { return store_; }
    Shell& shell() { return *shell_; }
    const DevicePaths& paths() const { return paths_; }
    SingleInstance& single_instance() { return instance_; }

  private:
    void tell_undo_log_set_aside();
    bool take_data_folder();
    void create_window();

    AppSettings settings_;
    int splash_milliseconds_;
    DevicePaths paths_;
    SingleInstance instance_;
    std::unique_ptr<FolderLock> lock_;
    Store store_;
    std::unique_ptr<Shell> shell_;
    std::optional<DataFileSaver> saver_;
    bool ended_ = false;
    int exit_code_ = 0;
};

}  // namespace pw
