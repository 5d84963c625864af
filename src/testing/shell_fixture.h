#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "platform/list_view.h"
#include "platform/ui_seam.h"
#include "shell/shell.h"
#include "startup/data_file_saver.h"
#include "testing/saved_store.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw::testing {

// The main window over a store of the test's own, saving into a folder of its own, shown on its
// main screen; every dialog, message box and popup must be scripted. The clock is pinned to a
// Monday morning in mid-June, far from any midnight or month's end, unless a test moves it.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_seam::start_scripting();
        shell.attach_saver(saver);
        shell.window().show();
        // The user's window is the active one: keys go where its focus is.
        QApplication::setActiveWindow(&shell.window());
        shell.show_main_screen();
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // The list of the screen shown now, by its control id.
    ListView* list(int id) {
        finish_deferred_deletes();
        return shell.window().client()->findChild<ListView*>(
            QStringLiteral("list0x%1").arg(id, 4, 16));
    }
    // No save happened: what was refused or cancelled left the disk alone.
    bool nothing_saved() const {
        return !std::filesystem::exists(device_paths(root.path()).data_file);
    }
    // The data file holds the store as it is now: the change reached the disk.
    ::testing::AssertionResult saved_to_disk() const {
        return file_holds_store(device_paths(root.path()).data_file, store);
    }

    FixedClock clock{make_date_time(2026, 6, 15, 10, 30, 0)};
    TempFolder root;
    Store store;
    DataFileSaver saver{device_paths(root.path()), StartupReport{}, store};
    Shell shell{store, ProductTexts{}};
};

}  // namespace pw::testing
