// The UI tests drive the program offscreen, as a user would, through the scripting seam.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/device_style.h"
#include "platform/device_timer.h"
#include "platform/ui_seam.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pw::apply_device_style();
    // An unscripted dialog, an unused script or a misused control fails the test it happens in.
    pw::ui_seam::set_failure_handler([](const std::string& what) { ADD_FAILURE() << what; });
    // Timers run on a clock the tests move: no test waits for real time to pass.
    pw::use_fake_clock(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
