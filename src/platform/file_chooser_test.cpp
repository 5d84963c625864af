/*
 * Drives the file chooser against a real temporary folder, inside a shown device window. Before a
 * test the fixture writes two price files and a file of another kind, then shows and activates the
 * window. The test builds its own chooser on the window's screen, works it by taps, keys or direct
 * calls, and reads back the names, the ended state and the chosen path. A listing has to be waited
 * for before the next tap. The last test needs no window: it checks how a filter text becomes name
 * patterns.
 */
#include "platform/file_chooser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/device_metrics.h"
#include "platform/device_window.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

// A folder with a price file, a file of another kind and a subfolder with a second price file.
class FileChooserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "2003");
        testing::write_bytes(root / "20030205.txt", std::string("600000,PF,11.00\r\n"));
        testing::write_bytes(root / "notes.doc", std::string("x"));
        testing::write_bytes(root / "2003" / "20030206.txt", std::string("600000,PF,12.00\r\n"));
        window.show();
        // Qt reports a focus widget only in the active window; the Tab test sends its keys to that
        // widget, so it needs this.
        QApplication::setActiveWindow(&window);
    }

    // The list fills from the disk as it is read.
    static void wait_for(const FileChooser& chooser, const QStringList& names) {
        // Runs the event loop until the names match, in order, or 5,000 ms have passed, so a wrong
        // listing fails with the names it shows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return chooser.shown_names() == names; }, 5000))
            << chooser.shown_names().join(QStringLiteral(", ")).toStdString();
    }

    // Declared before the window, so the folder outlives it.
    testing::TempFolder root;
    DeviceWindow window{QStringLiteral("test")};
};

TEST_F(FileChooserTest, StandsInsideTheDeviceScreenAndSpeaksChinese) {
    FileChooser chooser(window.screen(), QStringLiteral("打开收盘价文件"),
                        filter_patterns(QStringLiteral("文本文件 (*.txt)")), root.path());
    EXPECT_EQ(chooser.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    QStringList texts;
    // The search goes to any depth, so the test holds however the controls are nested.
    for (const QLabel* label : chooser.findChildren<QLabel*>()) texts << label->text();
    for (const QPushButton* button : chooser.findChildren<QPushButton*>()) texts << button->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("打开收盘价文件")));
    for (const char* button : {"上一级", "打开", "取消"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(button))) << button;
}

TEST_F(FileChooserTest, AFolderOpensAtATapAndAPriceFileIsChosen) {
    FileChooser chooser(window.screen(), QStringLiteral("打开收盘价文件"),
                        {QStringLiteral("*.txt")}, root.path());
    wait_for(chooser, {QStringLiteral("2003/"), QStringLiteral("20030205.txt")});
    // The list shows the folder as "2003/", but a tap names it without the slash.
    chooser.tap(QStringLiteral("2003"));
    wait_for(chooser, {QStringLiteral("20030206.txt")});
    chooser.go_up();
    wait_for(chooser, {QStringLiteral("2003/"), QStringLiteral("20030205.txt")});
    chooser.tap(QStringLiteral("20030205.txt"));
    EXPECT_FALSE(chooser.ended()) << "a tap picks a file, 打开 opens it";
    chooser.open_picked();
    ASSERT_TRUE(chooser.ended());
    EXPECT_EQ(chooser.chosen(), root.path() / "20030205.txt");
}

TEST_F(FileChooserTest, EscCancelsAndTabStaysInside) {
    FileChooser chooser(window.screen(), QStringLiteral("打开收盘价文件"),
                        {QStringLiteral("*.txt")}, root.path());
    QPushButton beneath(QStringLiteral("beneath"), window.client());  // as a screen's list would be
    beneath.show();
    chooser.show();
    chooser.raise();
    // Each press goes to whichever widget has the focus by then; if the focus reached `beneath`,
    // the check would fail at that press.
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(chooser.isAncestorOf(QApplication::focusWidget())) << press;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(chooser.ended());
    // A cancel leaves no value at all, which differs from an empty path.
    EXPECT_EQ(chooser.chosen(), std::nullopt);
}

TEST(FilterPatterns, TakeWhatStandsInTheParentheses) {
    EXPECT_EQ(filter_patterns(QStringLiteral("文本文件 (*.txt)")), QStringList{"*.txt"});
    EXPECT_EQ(filter_patterns(QStringLiteral("价格 (*.txt *.csv)")),
              (QStringList{"*.txt", "*.csv"}));
    // Without parentheses there is no pattern to take, and the result admits each name.
    EXPECT_EQ(filter_patterns(QStringLiteral("所有文件")), QStringList{"*"});
}

}  // namespace
}  // namespace pw
