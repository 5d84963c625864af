#include "platform/popup_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <QTimer>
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
    QRect opened;
    QTimer::singleShot(0, [&] {
        QWidget* calendar = picker->calendarWidget()->window();
        opened = QRect(calendar->mapToGlobal(QPoint(0, 0)), calendar->size());
        calendar->close();
    });
    QTest::mouseClick(picker, Qt::LeftButton, {},
                      QPoint(picker->width() - 4, picker->height() / 2));
    QTest::qWait(50);
    const QRect screen(window.screen()->mapToGlobal(QPoint(0, 0)), window.screen()->size());
    ASSERT_FALSE(opened.isNull()) << "the calendar opened";
    EXPECT_TRUE(screen.contains(opened))
        << opened.x() << "," << opened.y() << " " << opened.width() << "×" << opened.height();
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
