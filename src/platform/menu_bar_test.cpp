/*
 * Tests the menu bar inside a device window with the real bar resources: check marks, popup
 * position, button texts and opening by keyboard. An opened menu blocks in exec() until it closes,
 * so each test that opens one first queues a zero-delay timer. The timer runs inside the menu's
 * own event loop, where it inspects, steers or closes the menu; without it the test would wait for
 * ever. Commands are collected through the callback given with the bar.
 */
#include "platform/menu_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/device_window.h"
#include "resources/menus.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

TEST(MenuBar, EveryBuildStartsWithTheResourcesCheckMarks) {
    DeviceWindow window(QStringLiteral("test"));
    std::vector<int> commands;
    window.set_menu_bar(menu_bar_resource(156), [&](int id) { commands.push_back(id); });
    MenuBar* bar = window.menu_bar();
    // 40085 starts checked and 40084 does not. Both are flipped, so the rebuild below has to
    // restore one mark and clear the other.
    EXPECT_TRUE(bar->is_checked(40085));
    bar->set_checked(40085, false);
    bar->set_checked(40084, true);
    testing::choose_from_menu_bar(*bar, 40083);
    EXPECT_EQ(commands, std::vector<int>{40083}) << "the popup item reached the command table";
    EXPECT_TRUE(bar->is_checked(40084));

    window.set_menu_bar(menu_bar_resource(156), [](int) {});
    // Asked of the window again, since the earlier pointer belongs to the first build.
    EXPECT_TRUE(window.menu_bar()->is_checked(40085)) << "back to the resource's check";
    EXPECT_FALSE(window.menu_bar()->is_checked(40084));
}

// The bar is at the foot of the screen: its popups open upward, inside the screen's width.
TEST(MenuBar, PopupsOpenAboveTheBarInsideTheScreen) {
    DeviceWindow window(QStringLiteral("test"));
    window.show();
    window.set_menu_bar(menu_bar_resource(102), [](int) {});
    // At the right edge a popup is the most likely to need moving left to stay inside the screen.
    QToolButton* button = window.menu_bar()->button_of(40156);  // "切换", the rightmost
    ASSERT_NE(button, nullptr);
    // Stays invalid unless the timer finds a popup, so the assertion below also catches one that
    // never opened.
    QRect opened;
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = popup->geometry();
            popup->close();
        }
    });
    // Returns only after the timer has closed the popup, because the press runs the popup's event
    // loop.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(opened.isValid()) << "the popup opened";
    const QRect screen(window.mapToGlobal(QPoint(0, 0)), window.size());
    // QRect::bottom() is the last row inside: a popup at y 210 and 90 high gives 299, just above a
    // button at 300.
    EXPECT_LE(opened.bottom(), button->mapToGlobal(QPoint(0, 0)).y()) << "above the button";
    EXPECT_GE(opened.left(), screen.left());
    EXPECT_LE(opened.right(), screen.right());
}

TEST(MenuBar, ButtonsFollowTheResources) {
    DeviceWindow window(QStringLiteral("test"));
    const std::pair<int, QStringList> bars[] = {
        {126, {QStringLiteral("关于")}},
        {102,
         {QStringLiteral("新建"), QStringLiteral("工具"), QStringLiteral("设置"),
          QStringLiteral("报表"), QStringLiteral("切换")}},
        {125, {QStringLiteral("新建"), QStringLiteral("工具"), QStringLiteral("切换")}},
        {156,
         {QStringLiteral("新建"), QStringLiteral("范围"), QStringLiteral("报表"),
          QStringLiteral("返回")}},
        {157, {QStringLiteral("新建"), QStringLiteral("返回")}},
        {171, {QStringLiteral("范围"), QStringLiteral("返回")}},
        {140, {QStringLiteral("范围"), QStringLiteral("返回")}},
        {141, {QStringLiteral("工具"), QStringLiteral("列表"), QStringLiteral("返回")}},
    };
    // One window takes all the bars in turn, so buttons left over from the bar before would show
    // up in the comparison.
    for (const auto& [number, texts] : bars) {
        window.set_menu_bar(menu_bar_resource(number), [](int) {});
        EXPECT_EQ(window.menu_bar()->button_texts(), texts) << number;
    }
    EXPECT_TRUE(menu_bar_resource(140).buttons[0].popup[0].checked) << "trade lists start on today";
    EXPECT_EQ(popup_resource(154).items.size(), 3u);
    EXPECT_EQ(popup_resource(158).items[1].command, 40134);
}

// F10 opens the bar as one menu of its buttons; the keyboard walks it to a command.
TEST(MenuBar, F10OpensTheBarForTheKeyboard) {
    DeviceWindow window(QStringLiteral("test"));
    window.show();
    QApplication::setActiveWindow(&window);
    std::vector<int> commands;
    window.set_menu_bar(menu_bar_resource(102), [&](int id) { commands.push_back(id); });
    QStringList shown;
    // Queued before F10 is sent, as the key click does not return until the menu has closed.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (const QAction* action : menu->actions()) shown << action->text();
        QTest::keyClick(menu, Qt::Key_Down);   // 新建
        QTest::keyClick(menu, Qt::Key_Down);   // 工具
        QTest::keyClick(menu, Qt::Key_Right);  // its items
        // A second timer, so that Right has opened the submenu by the time it runs; the active
        // popup is then the submenu, where Down and Return pick an item.
        QTimer::singleShot(0, [] {
            if (QWidget* items = QApplication::activePopupWidget()) {
                QTest::keyClick(items, Qt::Key_Down);
                QTest::keyClick(items, Qt::Key_Return);
            }
        });
    });
    QTest::keyClick(&window, Qt::Key_F10);
    // Also fails when no menu opened, as the list of texts is then empty.
    EXPECT_EQ(shown, window.menu_bar()->button_texts());
    // Must stop the test here, because the next line reads the first command.
    ASSERT_EQ(commands.size(), 1u) << "Return chose a command";
    EXPECT_NE(window.menu_bar()->popup_item_of(commands[0]), nullptr) << "an item of 工具";

    // Esc closes it again and chooses nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    QTest::keyClick(&window, Qt::Key_F10);
    // Still the one command from the first opening.
    EXPECT_EQ(commands.size(), 1u);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Alt alone opens the bar too; Alt with another key is that key's, not the bar's.
TEST(MenuBar, AltPressedAndLetGoAloneOpensTheBar) {
    DeviceWindow window(QStringLiteral("test"));
    window.show();
    QApplication::setActiveWindow(&window);
    window.set_menu_bar(menu_bar_resource(102), [](int) {});
    int opened = 0;
    // Counts a menu only if one is open when the timer fires, and closes it so that the key event
    // can return.
    const auto count_and_close_soon = [&opened, &window] {
        QTimer::singleShot(0, &window, [&opened] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                ++opened;
                menu->close();
            }
        });
    };
    count_and_close_soon();
    QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
    // The release opens the menu and returns once it is closed, so the count can be read at once.
    QTest::keyRelease(&window, Qt::Key_Alt);
    EXPECT_EQ(opened, 1);
    count_and_close_soon();
    QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
    // X comes between press and release, so Alt was not used alone and its release must open
    // nothing.
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(&window, Qt::Key_Alt);
    // No menu ran an event loop this time, so the queued timer still needs a turn before the count
    // means anything.
    QTest::qWait(1);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace pw
