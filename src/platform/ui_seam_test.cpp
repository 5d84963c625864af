/*
 * Tests how the UI seam matches scripts with the dialogs, message boxes and popups that come up,
 * and what it reports when they do not fit. The fixture collects the seam's failure reports in a
 * list, so a test first queues scripts, then opens things, then compares results and reports. One
 * last test turns scripting off and drives a real file choice with a key press.
 */
#include "platform/ui_seam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/file_chooser.h"

namespace pw {
namespace {

// The seam's own failures are caught here instead of failing the test, to check what they say.
class UiSeamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_seam::set_failure_handler([this](const std::string& what) { failures.push_back(what); });
        ui_seam::start_scripting();
    }
    // The recording handler holds a pointer to this fixture, so it is replaced before the fixture
    // is destroyed.
    void TearDown() override {
        ui_seam::stop_scripting();
        ui_seam::set_failure_handler([](const std::string& what) { ADD_FAILURE() << what; });
    }

    int run(int number) {
        DeviceDialog dialog(window.screen(), dialog_template(number));
        return ui_seam::run_dialog(dialog);
    }
    // The cancel button is hidden on purpose: the test of buttons out of reach needs one that is
    // in the template but cannot be tapped.
    static DialogTemplate dialog_template(int number) {
        using namespace control_style;
        return {number,
                u"测试",
                137,
                100,
                {{1008, ControlKind::edit, u"", 10, 10, 60, 12},
                 {kIdOk, ControlKind::button, u"确定", 10, 40, 30, 12},
                 {kIdCancel, ControlKind::button, u"取消", 50, 40, 30, 12, hidden}}};
    }

    DeviceWindow window{QStringLiteral("test")};
    std::vector<std::string> failures;
};

TEST_F(UiSeamTest, ScriptsAnswerWhatTheyNameInOrder) {
    ui_seam::script_dialog(112, [](DeviceDialog& dialog) { dialog.press(kIdOk); });
    ui_seam::script_message(u"请输入账户名称!", MessageAnswer::cancel);
    // No answer is given, so this box is answered with the default, ok.
    ui_seam::script_message(u"数据文件保存失败！");
    ui_seam::script_popup_choice(158, 40134);
    EXPECT_EQ(run(112), kIdOk);
    // The box must offer a cancel button, since a script answers by tapping the button.
    EXPECT_EQ(ui_seam::show_message(nullptr, {u"请输入账户名称!", u"账户信息"},
                                    MessageButtons::ok_cancel),
              MessageAnswer::cancel);
    EXPECT_EQ(ui_seam::show_message(nullptr, {u"数据文件保存失败！\n磁盘已满", u"出错"}),
              MessageAnswer::ok)
        << "a script names a message by its first line";
    EXPECT_EQ(ui_seam::show_popup(window.screen(), {158, {}}, {}), 40134);
    EXPECT_EQ(ui_seam::shown_dialogs(), std::vector<int>{112});
    EXPECT_EQ(ui_seam::shown_messages().size(), 2u);
    EXPECT_TRUE(failures.empty());
}

TEST_F(UiSeamTest, WhatNoScriptAnswersFails) {
    // This script names a dialog that never comes. It is not used up by the mismatches, so both
    // the dialog 112 and the message box are reported against it.
    ui_seam::script_dialog(118, [](DeviceDialog& dialog) { dialog.press(kIdOk); });
    EXPECT_EQ(run(112), 0) << "cancelled";
    ui_seam::show_message(nullptr, {u"请选择要删除的账户!", u"账户信息"});
    // Stopped here, before TearDown, so that the report of the unused script is in the list when
    // it is compared.
    ui_seam::stop_scripting();
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "a dialog 112 came where the next script answers the dialog 118",
                            "a message box \"请选择要删除的账户!\" came where the next script "
                            "answers the dialog 118",
                            "the script for the dialog 118 was never used"}));
}

TEST_F(UiSeamTest, AWrongIdAndAButtonOutOfReachFail) {
    ui_seam::script_dialog(112, [](DeviceDialog& dialog) {
        // The template has no control 1009; its edit field is 1008.
        dialog.set_text(1009, QStringLiteral("x"));
        dialog.press(kIdCancel);
        EXPECT_FALSE(dialog.ended()) << "a hidden button cannot be tapped";
        dialog.enable(kIdOk, false);
        dialog.press(kIdOk);
        EXPECT_TRUE(dialog.ended()) << "the navigation bar's ok is always there";
    });
    run(112);
    // Two reports for three odd steps: pressing the disabled ok ends the dialog without one.
    EXPECT_EQ(failures, (std::vector<std::string>{"dialog 112 has no control 1009",
                                                  "button 2 of dialog 112 is hidden or disabled"}));
}

// With nobody scripting, the file choice waits for the user inside the device screen; when it
// ends, the keys go back to the field of the dialog that opened it.
TEST_F(UiSeamTest, TheFileChoiceGivesTheKeysBackToTheDialog) {
    // With scripting on, the choice would look for a script instead of waiting.
    ui_seam::stop_scripting();
    window.show();
    QApplication::setActiveWindow(&window);
    DeviceDialog dialog(window.screen(), dialog_template(124));
    dialog.show();
    dialog.focus(1008);
    ASSERT_EQ(QApplication::focusWidget(), dialog.control(1008));
    // Queued before the choice opens, because that call blocks; the timer fires from the event
    // loop that runs while it waits.
    QTimer::singleShot(0, [this] {
        auto* chooser = window.findChild<FileChooser*>();
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->isVisible());
        // The key goes to whatever holds the focus, so the choice is dismissed only if it took the
        // keys from the dialog's field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(ui_seam::choose_file_to_open(&dialog, QStringLiteral("打开收盘价文件"),
                                           QStringLiteral("文本文件 (*.txt)")),
              std::nullopt);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control(1008));
}

}  // namespace
}  // namespace pw
