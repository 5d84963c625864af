/*
 * Checks that popups end up within a bounded screen, first through the plain rectangle arithmetic
 * of place_inside and then with real Qt popups. The widget tests show a DeviceWindow, wait until
 * it is exposed, open a calendar, a month list or a tooltip from it, and compare the popup's
 * global rectangle with that of window.screen(). They need a running QApplication and a platform
 * that can expose windows.
 */
#include "platform/popup_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "platform/device_dialog.h"
#include "platform/device_window.h"

namespace pw {
namespace {

TEST(PopupPlacement, MovesInAsLittleAsItTakesAndNeverGrowsPastTheScreen) {
    const QRect screen(100, 50, 240, 320);
    struct Case {
        QRect wanted;
        QRect placed;
    };
    // The screen covers x 100 to 339 and y 50 to 369, so a box 100 wide starts at 340 - 100 = 240
    // at most, and one 100 high at 370 - 100 = 270 at most.
    const Case cases[] = {
        {{120, 60, 100, 100}, {120, 60, 100, 100}},   // inside already
        {{290, 60, 100, 100}, {240, 60, 100, 100}},   // past the right edge
        {{20, 300, 100, 100}, {100, 270, 100, 100}},  // past the left and bottom edges
        {{90, 40, 300, 400}, {100, 50, 240, 320}},    // larger than the screen
    };
    for (const Case& c : cases) EXPECT_EQ(place_inside(c.wanted, screen), c.placed) << c.wanted.x();
}

// A date picker at the screen's right edge: its calendar opens inside the screen.
TEST(PopupPlacement, TheCalendarOfADatePickerStaysInsideTheDeviceScreen) {
    DeviceWindow window(QStringLiteral("test"));
    window.move(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DeviceDialog dialog(window.screen(),
                        {137, u"测试", 137, 100, {date_picker(1003, {80, 20, 56, 12})}});
    dialog.show();
    auto* picker = static_cast<QDateEdit*>(dialog.control(1003));
    const QRect screen(window.screen()->mapToGlobal(QPoint(0, 0)), window.screen()->size());
    // Gives an empty string for a popup that fits, else its position and size, so a failed
    // comparison prints where it landed.
    const auto inside = [&](const QWidget* popup) {
        const QRect at(popup->mapToGlobal(QPoint(0, 0)), popup->size());
        return screen.contains(at)
                   ? std::string()
                   : std::to_string(at.x()) + "," + std::to_string(at.y()) + " " +
                         std::to_string(at.width()) + "×" + std::to_string(at.height());
    };
    QTest::mouseClick(picker, Qt::LeftButton, {},
                      QPoint(picker->width() - 4, picker->height() / 2));
    // The calendar widget sits inside a popup frame; window() gives that top-level frame, whose
    // bounds are the ones to check.
    QWidget* calendar = picker->calendarWidget()->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calendar->isVisible(); }, 1000)) << "it opened";
    EXPECT_EQ(inside(calendar), "");

    // The calendar's own list of months opens inside the screen too.
    auto* months = picker->calendarWidget()->findChild<QToolButton*>(
        QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(months, nullptr);
    std::string month_list = "did not open";
    // The click below returns only after the month menu closes, so this must be queued first: it
    // runs inside the menu's own loop, measures the list and closes it.
    QTimer::singleShot(0, [&] {
        if (QWidget* list = QApplication::activePopupWidget(); list && list != calendar) {
            month_list = inside(list);
            list->close();
        }
    });
    QTest::mouseClick(months, Qt::LeftButton);
    EXPECT_EQ(month_list, "");
    calendar->close();
}

TEST(PopupPlacement, ALongTooltipWrapsInsideTheDeviceScreen) {
    DeviceWindow window(QStringLiteral("test"));
    window.move(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint near_right_edge = window.client()->mapToGlobal(QPoint(230, 100));
    QToolTip::showText(
        near_right_edge,
        QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(QString(40, QChar(u'账'))),
        window.client());
    ASSERT_TRUE(QToolTip::isVisible());
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // QToolTip does not hand out its widget, so it is found by its window type.
        if (top->isVisible() && top->windowType() == Qt::ToolTip) tip = top;
    }
    ASSERT_NE(tip, nullptr);
    const QRect screen(window.screen()->mapToGlobal(QPoint(0, 0)), window.screen()->size());
    EXPECT_TRUE(screen.contains(tip->geometry()))
        << tip->x() << "," << tip->y() << " " << tip->width() << "×" << tip->height();
    EXPECT_GE(tip->height(), tip->heightForWidth(tip->width())) << "every line of it";
    QToolTip::hideText();
}

}  // namespace
}  // namespace pw
