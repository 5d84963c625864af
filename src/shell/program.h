#pragma once

#include <memory>

#include "platform/single_instance.h"
#include "shell/app_settings.h"
#include "shell/shell.h"

namespace pw {

// One run of the program: the start-up in its order, then the main window until the exit button.
class Program {
  public:
    Program(AppSettings settings, int splash_milliseconds);

    // Single instance, window, splash, data, password, main screen. False when the program is to
    // end at once with code 0: another instance runs, or the password prompt was cancelled.
    bool start();

    Store& store() { return store_; }
    Shell& shell() { return *shell_; }
    const DevicePaths& paths() const { return paths_; }
    SingleInstance& single_instance() { return instance_; }

  private:
    AppSettings settings_;
    int splash_milliseconds_;
    DevicePaths paths_;
    SingleInstance instance_;
    Store store_;
    std::unique_ptr<Shell> shell_;
};

}  // namespace pw
