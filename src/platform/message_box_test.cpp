/*
 * Builds real message boxes on a device window and checks their layout, their key handling and the
 * blocking wait for an answer. The first three tests read geometry and child widgets straight from
 * a box, and the keys test sends key presses and reads the recorded answer. The last test goes
 * through the seam, which returns only once the box is answered, so its input is queued
 * beforehand. All tests share a fixture whose window must be active first, since the key tests
 * send their keys to the application's focus widget.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include "platform/device_metrics.h"
#include "platform/device_window.h"
#include "platform/ui_seam.h"

namespace pw {
namespace {

// The client area between the navigation bar and the menu bar, in screen coordinates.
const QRect kFreeClientArea(0, kNavigationBarHeight, kScreenWidth,
                            kScreenHeight - kNavigationBarHeight - kMenuBarHeight);

const std::u16string kLongText =
    u"数据文件已损坏，无法读入！程序改用默认数据。原文件已另存为PWELL.DAT.damaged。";

class MessageBoxTest : public ::testing::Test {
  protected:
    // Qt reports a focus widget only while one of the application's windows is active, so each
    // test waits for activation; a failed wait ends the test before its body runs.
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Outlives the boxes that tests put on the stack: each box is destroyed first and leaves its
    // parent's child list, so the window does not delete it again.
    DeviceWindow window{QStringLiteral("test")};
};

TEST_F(MessageBoxTest, StandsCentredInsideTheClientAreaWithTheDevicesButtons) {
    struct Case {
        std::u16string text;
        MessageButtons buttons;
    };
    // The cases cover a short text with one button, a longer one with two, and seven copies of the
    // long text to push the frame towards its height limit.
    const Case cases[] = {
        {u"请输入账户名称!", MessageButtons::ok},
        {kLongText, MessageButtons::ok_cancel},
        {kLongText + kLongText + kLongText + kLongText + kLongText + kLongText + kLongText,
         MessageButtons::ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromStdU16String(c.text).toStdString());
        DeviceMessageBox box(window.screen(), {c.text, u"出错", MessageIcon::error}, c.buttons);
        box.show();
        const QRect frame = box.frame_geometry();
        EXPECT_TRUE(kFreeClientArea.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "×" << frame.height();
        // QRect::right() is the last column inside, hence the -1. On a screen 240 wide, a frame at
        // 19 with width 201 ends at 219 and leaves 19 and 20; an odd remainder cannot be split
        // evenly, so a difference of 1 passes.
        EXPECT_LE(std::abs(frame.left() - (kScreenWidth - 1 - frame.right())), 1);
        // Both bottoms are inclusive, so their difference is the lower margin without a
        // correction.
        EXPECT_LE(std::abs((frame.top() - kFreeClientArea.top()) -
                           (kFreeClientArea.bottom() - frame.bottom())),
                  1);
        EXPECT_EQ(box.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight))
            << "the screen beneath takes no taps";
        EXPECT_EQ(box.caption(), QStringLiteral("出错"));
        EXPECT_EQ(box.button(MessageAnswer::ok)->text(), QStringLiteral("确定"));
        // A box without a cancel button must return null for it, which callers have to check.
        EXPECT_EQ(box.button(MessageAnswer::cancel) != nullptr,
                  c.buttons == MessageButtons::ok_cancel);
        if (QPushButton* cancel = box.button(MessageAnswer::cancel)) {
            EXPECT_EQ(cancel->text(), QStringLiteral("取消"));
        }
        const auto* scroller = box.findChild<QScrollArea*>();
        ASSERT_NE(scroller, nullptr);
        int icons = 0;
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            // The search is recursive and also finds labels that hold text; a pixmap marks the
            // icon.
            if (label->pixmap().isNull()) continue;
            ++icons;
            // Each geometry is relative to its own parent, so the comparison relies on icon and
            // scroller sharing one.
            EXPECT_LT(label->geometry().right(), scroller->geometry().left())
                << "the icon stands beside the text";
        }
        EXPECT_EQ(icons, 1);
    }
}

// A reminder without an icon: the text alone, from the box's left padding.
TEST_F(MessageBoxTest, ABoxWithoutAnIconShowsItsTextAlone) {
    DeviceMessageBox plain(window.screen(),
                           {u"请输入欲兑换的人民币数量!", u"提醒", MessageIcon::none},
                           MessageButtons::ok);
    DeviceMessageBox with_icon(window.screen(),
                               {u"请输入欲兑换的人民币数量!", u"提醒", MessageIcon::information},
                               MessageButtons::ok);
    for (DeviceMessageBox* box : {&plain, &with_icon}) box->show();
    const auto icons_of = [](const DeviceMessageBox& box) {
        int icons = 0;
        for (const QLabel* label : box.findChildren<QLabel*>()) icons += !label->pixmap().isNull();
        return icons;
    };
    EXPECT_EQ(icons_of(plain), 0);
    EXPECT_EQ(icons_of(with_icon), 1);
    const auto* text = plain.findChild<QScrollArea*>();
    ASSERT_NE(text, nullptr);
    // Text and buttons are the same in both boxes, so the shift to the left comes from the missing
    // icon.
    EXPECT_LT(text->geometry().left(), with_icon.findChild<QScrollArea*>()->geometry().left());
    EXPECT_TRUE(kFreeClientArea.contains(plain.frame_geometry()));
}

TEST_F(MessageBoxTest, AShortMessageGetsASmallBoxAndALongOneScrolls) {
    DeviceMessageBox short_box(window.screen(), {u"确定?", u"提醒"}, MessageButtons::ok);
    // Read without show(): the frame must already have its size when the constructor returns.
    EXPECT_LT(short_box.frame_geometry().width(), kScreenWidth / 2 + 40);
    std::u16string very_long;
    for (int i = 0; i < 10; ++i) very_long += kLongText;
    DeviceMessageBox long_box(window.screen(), {very_long, u"提醒"}, MessageButtons::ok);
    const auto* scroller = long_box.findChild<QScrollArea*>();
    // Compares the height the wrapped text needs at the scroller's width with the height on view;
    // a larger need means part of it is reached by scrolling.
    EXPECT_GT(scroller->widget()->heightForWidth(scroller->width()), scroller->height())
        << "the whole text is there, to scroll to";
}

TEST_F(MessageBoxTest, KeysAnswerAsTheButtonsDo) {
    struct Case {
        MessageButtons buttons;
        std::vector<Qt::Key> keys;
        MessageAnswer expected;
    };
    const Case cases[] = {
        {MessageButtons::ok, {Qt::Key_Return}, MessageAnswer::ok},
        {MessageButtons::ok, {Qt::Key_Escape}, MessageAnswer::ok},
        {MessageButtons::ok_cancel, {Qt::Key_Enter}, MessageAnswer::ok},
        {MessageButtons::ok_cancel, {Qt::Key_Escape}, MessageAnswer::cancel},
        {MessageButtons::ok_cancel, {Qt::Key_Tab, Qt::Key_Return}, MessageAnswer::cancel},
        {MessageButtons::ok_cancel, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, MessageAnswer::ok},
    };
    for (const Case& c : cases) {
        DeviceMessageBox box(window.screen(), {u"确定删除?", u"提醒"}, c.buttons);
        box.show();
        // The focus widget is looked up anew for each key because Tab moves it: Tab, Tab, Return
        // goes from ok to cancel and back, then answers ok.
        for (Qt::Key key : c.keys) QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(box.answer(), c.expected) << c.keys.size() << " keys";
        EXPECT_TRUE(box.isAncestorOf(QApplication::focusWidget()))
            << "the focus never leaves the box";
    }
}

// Unscripted, as the program runs: the box waits until the user answers, and the screen beneath
// ignores taps meanwhile.
TEST_F(MessageBoxTest, TheSeamWaitsForTheUsersAnswer) {
    auto* beneath = new QPushButton(QStringLiteral("下面"), window.client());
    beneath->setGeometry(0, 0, kScreenWidth, 200);
    beneath->show();
    int taps_beneath = 0;
    QObject::connect(beneath, &QPushButton::clicked, [&] { ++taps_beneath; });
    for (const auto& [key, expected] :
         {std::pair{Qt::Key_Return, MessageAnswer::ok}, {Qt::Key_Escape, MessageAnswer::cancel}}) {
        // Queued before show_message blocks, so it runs inside the box's own wait. The key is
        // copied because a structured binding cannot be captured by reference everywhere.
        QTimer::singleShot(0, [&, key = key] {
            const auto* box = window.findChild<DeviceMessageBox*>();
            EXPECT_TRUE(box && box->isVisible()) << "it stands in the device screen while it waits";
            // childAt finds the topmost widget at that point, which is the box's layer or a part
            // of it; the tap must neither answer the box nor take the focus from it, as the key
            // follows.
            QTest::mouseClick(window.screen()->childAt(QPoint(10, 40)), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), key);
        });
        EXPECT_EQ(
            ui_seam::show_message(beneath, {u"确定删除?", u"提醒"}, MessageButtons::ok_cancel),
            expected);
    }
    // One count spans both rounds, so a tap leaking through in either fails here.
    EXPECT_EQ(taps_beneath, 0);
}

}  // namespace
}  // namespace pw
