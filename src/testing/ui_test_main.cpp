// The UI tests drive the program offscreen, as a user would, through the scripting seam.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/device_style.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pw::apply_device_style();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
