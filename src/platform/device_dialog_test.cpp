#include "platform/device_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include "platform/device_metrics.h"
#include "platform/device_window.h"
#include "platform/input_panel.h"
#include "platform/key_filter.h"
#include "platform/ui_seam.h"

namespace pw {
namespace {

using namespace control_style;

// A dialog of 170 dialog units (297 dots), taller than the 188 dots the panel leaves free.
DialogTemplate tall_dialog(bool scrolls) {
    return {436,
            u"交易费率设置",
            135,
            170,
            {{1078, ControlKind::edit, u"", 70, 32, 40, 12, numeric_filter, 0},
             {1079, ControlKind::edit, u"", 70, 51, 40, 12, digits_only, 4},
             {1, ControlKind::button, u"确定", 64, 144, 30, 12}},
            false,
            scrolls};
}

class DeviceDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { ui_seam::start_scripting(); }
    void TearDown() override { ui_seam::stop_scripting(); }
    DeviceWindow window{QStringLiteral("test")};
};

TEST_F(DeviceDialogTest, KeyFiltersLetOnlyTheirCharactersThrough) {
    DeviceDialog dialog(window.screen(), tall_dialog(false));
    dialog.type(1078, QStringLiteral("-1a2.5,x"));
    EXPECT_EQ(dialog.text(1078), QStringLiteral("-12.5")) << "backspace, '-', '.' and digits";
    dialog.type(1079, QStringLiteral("1-2.3456"));
    EXPECT_EQ(dialog.text(1079), QStringLiteral("1234")) << "digits only, at most 4";
    dialog.set_text(1078, QStringLiteral("abc"));
    EXPECT_EQ(dialog.text(1078), QStringLiteral("abc")) << "texts set by code are not filtered";
}

// A money field takes digits with at most two decimals; a refused key is never dropped silently:
// the field says beside itself what it takes.
TEST_F(DeviceDialogTest, RefusedKeysAreSaidAndMoneyTakesTwoDecimals) {
    window.show();
    QApplication::setActiveWindow(&window);
    DialogTemplate dialog_template = tall_dialog(false);
    dialog_template.controls.push_back({1080, ControlKind::edit, u"", 70, 70, 40, 12, money, 10});
    DeviceDialog dialog(window.screen(), dialog_template);
    dialog.show();
    const QString length_hint = QStringLiteral("最多输入4个字符");
    const struct {
        int id;
        const char* typed;
        const char* shown;
        QString hint;  // beside the field after a refused key; none when every key got in
    } cases[] = {
        {1080, "1000.50", "1000.50", {}},
        {1080, "1.5", "1.5", {}},
        {1080, "-1.2.345", "1.23", key_refusal_hint(KeyFilter::Kind::money)},
        {1079, "12.5", "125", key_refusal_hint(KeyFilter::Kind::digits)},
        {1079, "12345", "1234", length_hint},
        {1078, "1a", "1", key_refusal_hint(KeyFilter::Kind::numeric)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QToolTip::hideText();
        dialog.set_text(c.id, QString());
        dialog.type(c.id, QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.text(c.id), QString::fromUtf8(c.shown));
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.hint);
    }
    // What the program writes is shown as it is, and a typed key still meets the filter.
    dialog.set_text(1080, QStringLiteral("15.00"));
    dialog.type(1080, QStringLiteral("1"));
    EXPECT_EQ(dialog.text(1080), QStringLiteral("15.00"));
}

// A paste is filtered as a whole: what the filter would refuse does not get in half-taken.
TEST_F(DeviceDialogTest, PastedTextPassesTheKeyFilterWholeOrNotAtAll) {
    DeviceDialog dialog(window.screen(), tall_dialog(false));
    const struct {
        int id;
        const char* clipboard;
        const char* expected;
    } cases[] = {
        {1078, "1,000,000.50", ""},
        {1078, "-1000.50", "-1000.50"},
        {1079, "12a4", ""},
        {1079, "12345678901234567890", "1234"},  // cut at the field's limit, as typing is
    };
    for (const auto& c : cases) {
        dialog.set_text(c.id, QString());
        QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        QTest::keyClick(dialog.control(c.id), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.text(c.id), QString::fromUtf8(c.expected)) << c.clipboard;
    }
}

TEST_F(DeviceDialogTest, AFieldTheUserFocusesIsTheFocusedControl) {
    window.show();
    DeviceDialog dialog(window.screen(), tall_dialog(false));
    dialog.show();
    dialog.focus(1078);
    QApplication::setActiveWindow(&window);
    dialog.control(1079)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(dialog.focused_id(), 1079);
}

TEST_F(DeviceDialogTest, DialogsWithEditsRaiseThePanelAndLowerItWhenTheyEnd) {
    ui_seam::script_dialog(436, [](DeviceDialog& dialog) {
        EXPECT_TRUE(input_panel_on());
        dialog.press(kIdOk);
    });
    DeviceDialog dialog(window.screen(), tall_dialog(false));
    EXPECT_EQ(ui_seam::run_dialog(dialog), kIdOk);
    EXPECT_FALSE(input_panel_on());
}

// A dialog that leaves the panel on must not cover it: its keys stay in sight and take taps.
TEST_F(DeviceDialogTest, APanelLeftOnStaysInFrontOfTheDialog) {
    show_input_panel();
    DeviceDialog dialog(window.screen(), tall_dialog(true));
    dialog.leave_input_panel_alone();
    ui_seam::script_dialog(436, [this](DeviceDialog& d) {
        QWidget* panel = InputPanel::instance();
        const QPoint key_area = panel->geometry().center();
        QWidget* on_top = window.screen()->childAt(key_area);
        EXPECT_TRUE(on_top == panel || panel->isAncestorOf(on_top));
        d.press(kIdOk);
    });
    ui_seam::run_dialog(dialog);
    EXPECT_TRUE(input_panel_on()) << "left as it was";
    hide_input_panel();
}

TEST_F(DeviceDialogTest, ReadOnlyViewsLowerThePanel) {
    show_input_panel();
    DialogTemplate view{103, u"关于", 137, 168, {}, true};
    DeviceDialog dialog(window.screen(), view);
    ui_seam::script_dialog(103, [](DeviceDialog& d) {
        EXPECT_FALSE(input_panel_on());
        d.press(kIdOk);
    });
    ui_seam::run_dialog(dialog);
}

TEST_F(DeviceDialogTest, TallDialogsScrollWhileThePanelIsOn) {
    DeviceDialog dialog(window.screen(), tall_dialog(true));
    ui_seam::script_dialog(436, [](DeviceDialog& d) {
        // Raised at the start: 297 dots in 188 visible.
        EXPECT_TRUE(d.scroll_bar_shown());
        EXPECT_EQ(d.panel_scroll().maximum, 6);
        EXPECT_EQ(d.panel_scroll().position, 0);
        for (int step = 0; step < 8; ++step) d.scroll_line_down();
        EXPECT_EQ(d.panel_scroll().position, 6) << "stops at the maximum";
        d.scroll_line_up();
        d.scroll_line_up();
        EXPECT_EQ(d.panel_scroll().position, 4);
        EXPECT_EQ(d.control(1)->mapTo(&d, QPoint(0, 0)).y(), 26 + 252 - 80)
            << "moved up by 80 dots";
        // The panel goes down: back at the top, two steps of range left, and the bar for them.
        hide_input_panel();
        EXPECT_TRUE(d.scroll_bar_shown());
        EXPECT_EQ(d.panel_scroll().position, 0);
        EXPECT_EQ(d.panel_scroll().maximum, 2);
        d.press(kIdOk);
    });
    ui_seam::run_dialog(dialog);
}

// Tab to a control under the panel brings it into sight, and back up again.
TEST_F(DeviceDialogTest, TabToAControlUnderThePanelScrollsItIntoSight) {
    window.show();
    QApplication::setActiveWindow(&window);
    DeviceDialog dialog(window.screen(), tall_dialog(true));
    ui_seam::script_dialog(436, [](DeviceDialog& d) {
        // Between the navigation bar and the panel.
        const auto in_sight = [&d](int id) {
            const QRect at(d.control(id)->mapTo(&d, QPoint(0, 0)), d.control(id)->size());
            return at.top() >= kNavigationBarHeight &&
                   at.bottom() < kScreenHeight - kMenuBarHeight - kInputPanelHeight;
        };
        ASSERT_TRUE(d.scroll_bar_shown());
        d.focus(1079);
        ASSERT_FALSE(in_sight(1));
        QTest::keyClick(d.control(1079), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.control(1));
        EXPECT_TRUE(in_sight(1));
        QTest::keyClick(d.control(1), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.control(1078));
        EXPECT_TRUE(in_sight(1078)) << "and back up to the first field";
        d.press(kIdOk);
    });
    ui_seam::run_dialog(dialog);
}

TEST_F(DeviceDialogTest, TheWheelScrollsADialogThatShowsItsBar) {
    DeviceDialog dialog(window.screen(), tall_dialog(true));
    ui_seam::script_dialog(436, [](DeviceDialog& d) {
        const auto turn = [&d](int notches) {
            QWheelEvent wheel(QPointF(50, 100), d.mapToGlobal(QPointF(50, 100)), {},
                              {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&d, &wheel);
        };
        turn(-2);
        EXPECT_EQ(d.panel_scroll().position, 2);
        turn(1);
        EXPECT_EQ(d.panel_scroll().position, 1);
        d.press(kIdOk);
    });
    ui_seam::run_dialog(dialog);
}

TEST_F(DeviceDialogTest, ADialogThatFitsAboveTheLoweredPanelDropsItsBar) {
    DialogTemplate shorter = tall_dialog(true);
    shorter.height = 140;  // 245 dots: more than 188, less than 268
    shorter.controls.back().y = 120;
    DeviceDialog dialog(window.screen(), shorter);
    ui_seam::script_dialog(436, [](DeviceDialog& d) {
        EXPECT_TRUE(d.scroll_bar_shown());
        hide_input_panel();
        EXPECT_FALSE(d.scroll_bar_shown());
        EXPECT_EQ(d.panel_scroll().maximum, 0);
        d.press(kIdOk);
    });
    ui_seam::run_dialog(dialog);
}

TEST_F(DeviceDialogTest, TheScrollBarStepsByLinesAndPagesAndIgnoresDragging) {
    DeviceDialog dialog(window.screen(), tall_dialog(true));
    ui_seam::script_dialog(436, [](DeviceDialog& d) {
        auto* bar = d.findChild<QScrollBar*>();
        ASSERT_NE(bar, nullptr);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(d.panel_scroll().position, 2);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(d.panel_scroll().position, 1);
        bar->setSliderPosition(4);
        bar->triggerAction(QAbstractSlider::SliderMove);
        EXPECT_EQ(d.panel_scroll().position, 1) << "dragging the thumb does nothing";
        EXPECT_EQ(bar->value(), 1);
        d.press(kIdOk);
    });
    ui_seam::run_dialog(dialog);
}

// A dialog that does not ask to scroll does so all the same when the input panel covers its foot
// (the entry and memo dialogs' buttons); one that the panel leaves whole never scrolls.
TEST_F(DeviceDialogTest, OtherDialogsScrollOnlyWhenThePanelCoversTheirFoot) {
    DialogTemplate short_one = tall_dialog(false);
    short_one.height = 100;
    short_one.controls.back().y = 80;
    for (const auto& [shape, scrolls] :
         {std::pair{tall_dialog(false), true}, std::pair{short_one, false}}) {
        show_input_panel();
        DeviceDialog dialog(window.screen(), shape);
        ui_seam::script_dialog(436, [scrolls](DeviceDialog& d) {
            EXPECT_EQ(d.scroll_bar_shown(), scrolls) << d.caption().toStdString();
            if (scrolls) {
                d.focus(kIdOk);
                const QWidget* ok = d.control(kIdOk);
                EXPECT_LE(ok->mapTo(&d, QPoint(0, ok->height())).y(),
                          kScreenHeight - kMenuBarHeight - kInputPanelHeight)
                    << "the focused button is brought above the panel";
            }
            d.press(kIdOk);
        });
        ui_seam::run_dialog(dialog);
    }
}

TEST_F(DeviceDialogTest, ThePanelCanBeTurnedOff) {
    window.input_panel()->set_enabled(false);
    show_input_panel();
    EXPECT_FALSE(input_panel_on());
}

TEST_F(DeviceDialogTest, TheNavigationOkConfirmsAndTheDialogEndsOnce) {
    DeviceDialog dialog(window.screen(), tall_dialog(false));
    int confirmations = 0;
    dialog.on_click(kIdOk, [&] {
        ++confirmations;
        dialog.end(kIdOk);
    });
    ui_seam::script_dialog(436, [](DeviceDialog& d) {
        // The title bar's "ok", then the button once more after the dialog ended.
        d.findChild<QToolButton*>(QStringLiteral("navigation_ok"))->click();
        d.press(kIdOk);
    });
    EXPECT_EQ(ui_seam::run_dialog(dialog), kIdOk);
    EXPECT_EQ(confirmations, 1);
}

// A dialog of labels only (the about box) takes the keys itself: Enter ends it as "ok" does.
TEST_F(DeviceDialogTest, EnterReachesADialogWithNothingToTypeInto) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    DeviceDialog dialog(window.screen(),
                        {103, u"关于", 137, 100, {label(kNoId, u"说明", {10, 10, 60, 12})}});
    ui_seam::script_dialog(103, [](DeviceDialog& d) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && (focused == &d || d.isAncestorOf(focused)));
        QTest::keyClick(focused, Qt::Key_Return);
    });
    EXPECT_EQ(ui_seam::run_dialog(dialog), kIdOk);
}

}  // namespace
}  // namespace pw
