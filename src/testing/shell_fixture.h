#pragma once

#include <gtest/gtest.h>

#include "platform/list_view.h"
#include "platform/ui_seam.h"
#include "shell/shell.h"
#include "startup/data_file_saver.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw::testing {

// The main window over a store of the test's own, saving into a folder of its own, shown on its
// main screen; every dialog, message box and popup must be scripted.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_seam::start_scripting();
        shell.attach_saver(saver);
        shell.window().show();
        shell.show_main_screen();
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // The list of the screen shown now, by its control id.
    ListView* list(int id) {
        finish_deferred_deletes();
        return shell.window().client()->findChild<ListView*>(
            QStringLiteral("list0x%1").arg(id, 4, 16));
    }
    bool saved_to_disk() const { return !saver.has_unsaved_changes(); }

    TempFolder root;
    DataFileSaver saver{device_paths(root.path()), StartupReport{}};
    Store store;
    Shell shell{store, ProductTexts{}};
};

}  // namespace pw::testing
