#include "platform/device_style.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>
#include <QMessageBox>
#include <QPushButton>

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

}  // namespace
}  // namespace pw
