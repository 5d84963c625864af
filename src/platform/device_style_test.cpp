#include "platform/device_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

namespace pw {
namespace {

// The test program applies the device style at its start, as the program does.
TEST(DeviceStyle, TheProgramSpeaksSimplifiedChinese) {
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
    QCalendarWidget calendar;
    EXPECT_EQ(calendar.locale().monthName(12), QStringLiteral("十二月")) << "the calendar popup";
    QMessageBox box(QMessageBox::Warning, QStringLiteral("提醒"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
}

// Dots of the text colour on the widget's picture, away from its label: a focus frame.
int frame_dots(QWidget& widget) {
    const QImage picture = widget.grab().toImage();
    const QRgb ink = widget.palette().color(QPalette::WindowText).rgb();
    int dots = 0;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) == ink) ++dots;
        }
    }
    return dots;
}

// Every control the keyboard reaches shows a dotted frame while it has the focus, however the
// focus came.
TEST(DeviceStyle, AFocusedControlShowsADottedFrame) {
    const std::function<std::unique_ptr<QWidget>()> controls[] = {
        [] { return std::make_unique<QPushButton>(QStringLiteral("确定")); },
        [] { return std::make_unique<QCheckBox>(QStringLiteral("扣税")); },
        [] { return std::make_unique<QRadioButton>(QStringLiteral("一级分类")); },
        [] {
            auto box = std::make_unique<QComboBox>();
            box->addItems({QStringLiteral("三个月"), QStringLiteral("六个月")});
            return box;
        },
    };
    QWidget away;
    away.setFocusPolicy(Qt::StrongFocus);
    for (const auto& make : controls) {
        QWidget window;
        std::unique_ptr<QWidget> control = make();
        control->setParent(&window);
        away.setParent(&window);
        control->setGeometry(0, 0, 100, 24);
        away.setGeometry(0, 30, 10, 10);
        window.show();
        QApplication::setActiveWindow(&window);
        away.setFocus();
        const int unfocused = frame_dots(*control);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        EXPECT_GT(frame_dots(*control), unfocused + 20) << control->metaObject()->className();
        away.setParent(nullptr);
    }
}

}  // namespace
}  // namespace pw
