#include "platform/modal_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "platform/device_dialog.h"
#include "platform/device_metrics.h"
#include "platform/device_window.h"
#include "platform/input_panel.h"
#include "platform/menu_bar.h"
#include "platform/message_box.h"
#include "platform/ui_seam.h"
#include "resources/menus.h"

namespace pw {
namespace {

using namespace control_style;

// A dialog that leaves the navigation bar, part of the client area and the menu bar in sight,
// as the memo dialog does, or one over the whole screen.
DialogTemplate dialog_of(bool full_screen) {
    DialogTemplate dialog{
        .number = 113,
        .caption = u"记事",
        .width = 120,
        .height = 60,
        .controls = {edit(1001, {4, 4, 60, 12}, 10), edit(1002, {4, 20, 60, 12}, 10, digits_only),
                     push_button(kIdOk, u"确定", {4, 40, 30, 12}),
                     push_button(kIdCancel, u"取消", {40, 40, 30, 12})},
        .full_screen = full_screen,
        .x = 6,
        .y = 14};
    return dialog;
}

// The main window with something to tap beneath any dialog: a button over the client area and
// the main screen's menu bar.
class ModalGuardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_seam::start_scripting();
        window.show();
        QApplication::setActiveWindow(&window);
        window.set_menu_bar(menu_bar_resource(102),
                            [this](int command) { commands.push_back(command); });
        behind = new QPushButton(QStringLiteral("beneath"), window.client());
        behind->setGeometry(0, 0, kScreenWidth, window.client()->height());
        behind->show();
        behind->lower();
        QObject::connect(behind, &QPushButton::clicked, [this] { ++taps_beneath; });
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Taps every 8th dot of the screen outside `dialog` (and off the input panel, which types into
    // it), as a user's stylus would: on whatever stands there.
    int tap_everywhere_outside(const DeviceDialog& dialog) {
        int taps = 0;
        for (int y = 1; y < kScreenHeight; y += 8) {
            for (int x = 1; x < kScreenWidth; x += 8) {
                const QPoint at(x, y);
                if (dialog.geometry().contains(at)) continue;
                QWidget* target = window.childAt(at);
                if (!target || target == InputPanel::instance() ||
                    InputPanel::instance()->isAncestorOf(target)) {
                    continue;
                }
                close_any_popup_soon();
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
                ++taps;
            }
        }
        return taps;
    }

    // A popup that opens would wait for the user: note it and close it. A check that finds
    // none goes with the window, not into a later test.
    void close_any_popup_soon() {
        QTimer::singleShot(0, &window, [this] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ++popups_opened;
                popup->close();
            }
        });
    }

    DeviceWindow window{QStringLiteral("test")};
    QPushButton* behind = nullptr;
    std::vector<int> commands;
    int taps_beneath = 0;
    int popups_opened = 0;
};

TEST_F(ModalGuardTest, NothingOutsideADialogThatLeavesTheScreenInSightTakesATap) {
    DeviceDialog dialog(window.screen(), dialog_of(false));
    ui_seam::script_dialog(113, [&](DeviceDialog& d) {
        ASSERT_LT(d.geometry().bottom(), kScreenHeight - kMenuBarHeight) << "the menu bar shows";
        d.focus(1002);
        EXPECT_GT(tap_everywhere_outside(d), 200);
        QTest::qWait(1);
        EXPECT_EQ(QApplication::focusWidget(), d.control(1002)) << "the keys stay with the dialog";
        close_any_popup_soon();
        window.menu_bar()->open_from_keyboard();  // what F10 asks for
        QTest::qWait(1);
        d.type(1001, QStringLiteral("ok"));
        EXPECT_EQ(d.text(1001), QStringLiteral("ok")) << "the dialog itself still takes input";
        d.press(kIdOk);
    });
    EXPECT_EQ(ui_seam::run_dialog(dialog), kIdOk);
    EXPECT_EQ(taps_beneath, 0);
    EXPECT_EQ(popups_opened, 0);
    EXPECT_TRUE(commands.empty());

    // Once the dialog has ended, the screen beneath takes taps again.
    QTest::mouseClick(behind, Qt::LeftButton);
    EXPECT_EQ(taps_beneath, 1);
}

TEST_F(ModalGuardTest, NothingBeneathAFullScreenDialogTakesATapOrAKey) {
    DeviceDialog dialog(window.screen(), dialog_of(true));
    behind->setFocus();
    ui_seam::script_dialog(113, [&](DeviceDialog& d) {
        EXPECT_TRUE(d.isAncestorOf(QApplication::focusWidget())) << "the focus came in";
        // Keys meant for the button beneath go nowhere.
        QTest::keyClick(behind, Qt::Key_Space);
        QTest::mouseClick(behind, Qt::LeftButton);
        QTest::mouseClick(window.menu_bar(), Qt::LeftButton);
        d.press(kIdCancel);
    });
    ui_seam::run_dialog(dialog);
    EXPECT_EQ(taps_beneath, 0);
    EXPECT_TRUE(commands.empty());
}

// A message box over a dialog is the one that takes input: the dialog waits beneath it.
TEST_F(ModalGuardTest, AMessageBoxOverADialogKeepsTheDialogWaiting) {
    DeviceDialog dialog(window.screen(), dialog_of(false));
    ui_seam::script_dialog(113, [&](DeviceDialog& d) {
        ui_seam::show_message(&d, {u"提醒", u"提醒", MessageIcon::none});
        EXPECT_EQ(modal_widget(), &d) << "back to the dialog once the box is answered";
        d.press(kIdOk);
    });
    ui_seam::script_message(u"提醒", MessageAnswer::ok, [&](DeviceMessageBox&) {
        QTest::keyClicks(dialog.control(1001), QStringLiteral("x"));
        QTest::mouseClick(dialog.control(kIdCancel), Qt::LeftButton);
        EXPECT_FALSE(dialog.ended());
        EXPECT_EQ(dialog.text(1001), QString());
    });
    ui_seam::run_dialog(dialog);
    EXPECT_EQ(modal_widget(), nullptr);
}

// A dialog opened from a dialog's button (a schedule, a message) gives the focus back to that
// button when it closes: Tab and Esc work at once, without a tap first.
TEST_F(ModalGuardTest, TheFocusComesBackWhenADialogOverADialogCloses) {
    DeviceDialog dialog(window.screen(), dialog_of(true));
    ui_seam::script_dialog(113, [&](DeviceDialog& d) {
        d.focus(kIdCancel);
        DeviceDialog over(window.screen(), dialog_of(true));
        ui_seam::script_dialog(113, [](DeviceDialog& o) { o.press(kIdOk); });
        ui_seam::run_dialog(over);
        EXPECT_EQ(QApplication::focusWidget(), d.control(kIdCancel));
        ui_seam::script_message(u"提醒", MessageAnswer::ok);
        ui_seam::show_message(&d, {u"提醒", u"提醒", MessageIcon::none});
        EXPECT_EQ(QApplication::focusWidget(), d.control(kIdCancel));
        d.press(kIdOk);
    });
    ui_seam::run_dialog(dialog);
}

// Tab and Shift+Tab go round the dialog's own controls and never reach the screen beneath.
TEST_F(ModalGuardTest, TabGoesRoundTheDialogsControls) {
    for (const bool full_screen : {false, true}) {
        SCOPED_TRACE(full_screen ? "full screen" : "at its place");
        DeviceDialog dialog(window.screen(), dialog_of(full_screen));
        ui_seam::script_dialog(113, [&](DeviceDialog& d) {
            d.focus(1001);
            std::vector<QWidget*> forward;
            for (int step = 0; step < 12; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                ASSERT_TRUE(d.isAncestorOf(now)) << "step " << step;
                forward.push_back(now);
            }
            EXPECT_EQ(forward[0], d.control(1002));
            const auto first_again = std::find(forward.begin() + 1, forward.end(), d.control(1001));
            ASSERT_NE(first_again, forward.end()) << "the focus comes round again";
            for (int step = 0; step < 12; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                ASSERT_TRUE(d.isAncestorOf(QApplication::focusWidget())) << "back step " << step;
            }
            d.press(kIdCancel);
        });
        ui_seam::run_dialog(dialog);
    }
}

}  // namespace
}  // namespace pw
