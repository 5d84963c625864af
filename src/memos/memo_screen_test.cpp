/*
 * Drives the memo screen through the whole shell: commands and clicks go in, and the list's cells,
 * the stored memos and the shell's state are checked. Dialogs and messages are scripted before the
 * command that opens them, and a dialog's script runs while it is up. The fixture dates its memos
 * relative to today, so that being due does not depend on the day of the run, and finds controls
 * by object name.
 */
#include "memos/memo_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "accounts/accounts.h"
#include "memos/memo_list.h"
#include "platform/device_dialog.h"
#include "platform/device_metrics.h"
#include "platform/input_panel.h"
#include "platform/list_view.h"
#include "platform/menu_bar.h"
#include "platform/ui_seam.h"
#include "resources/memo_dialogs.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "shell/summary_lines.h"
#include "testing/shell_fixture.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using namespace memo_dialog;

// The helpers look a control up afresh at each call, because opening another screen replaces the
// controls and a pointer kept from before would refer to the old ones.
class MemoScreenTest : public testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        add_account(store.accounts, {.name = u"现金1", .kind = 1});
    }

    // A one-time memo whose reminder is today.
    Memo* due_memo(std::u16string text) {
        const Date today = local_now();
        // Rebuilt from year, month and day so that the memo does not carry the clock's time of
        // day.
        const Date day = make_date(today.year, today.month, today.day);
        return add_memo(store.memos, {.start_date = day,
                                      .end_date = day,
                                      .periodicity = 10,
                                      .advance_days = 3,
                                      .text = std::move(text)});
    }
    // A one-time memo a year ahead: not due.
    Memo* later_memo(std::u16string text) {
        const Date today = local_now();
        // Day 1 keeps the date valid when today is 29 February, which next year lacks.
        const Date day = make_date(today.year + 1, today.month, 1);
        return add_memo(store.memos, {.start_date = day,
                                      .end_date = day,
                                      .periodicity = 10,
                                      .advance_days = 3,
                                      .text = std::move(text)});
    }
    ListView* list() {
        // A replaced screen's list may still be waiting for deletion under the same name; clearing
        // it first keeps findChild from returning the old one.
        testing::finish_deferred_deletes();
        return shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8809"));
    }
    // Reads column 1, the memo text as the list shows it; column 0 holds the date.
    std::vector<QString> texts() {
        std::vector<QString> result;
        for (int row = 0; row < list()->list_model()->rowCount(); ++row)
            result.push_back(list()->list_model()->index(row, 1).data().toString());
        return result;
    }
    // The name carries the command id in hexadecimal. The result is null when the current screen
    // has no such button, which is how a test checks that a button is absent.
    QPushButton* button(int id) {
        return shell.window().client()->findChild<QPushButton*>(
            QStringLiteral("button0x%1").arg(id, 0, 16));
    }
};

using Texts = std::vector<QString>;

// The same command leads to two screens, depending on whether a memo is due. The memo for next
// year is still stored at the second opening, so the single row also proves that it was filtered
// out.
TEST_F(MemoScreenTest, TheHouseholdBookOpensOnTheDueMemosOnly) {
    later_memo(u"明年的事");
    shell.dispatch(command::kOpenHousehold);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::account_list) << "nothing due";

    shell.dispatch(command::kBackToMainScreen);
    due_memo(u"交房租");
    shell.dispatch(command::kOpenHousehold);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::reminders);
    EXPECT_EQ(shell.window().menu_bar()->number(), 102);
    EXPECT_EQ(texts(), Texts{QStringLiteral("交房租")});
    EXPECT_EQ(list()->geometry(), QRect(0, 50, 240, 220));
    ASSERT_NE(button(command::kAcknowledgeButton), nullptr);
    EXPECT_EQ(button(command::kAcknowledgeButton)->text(), QStringLiteral("知道了!"));
    const SummaryLine line = summary_lines(shell.state(), u"")[0];
    EXPECT_EQ(line.text, u"别忘了您近日要做的事情!");
    EXPECT_EQ(line.colour, LineColour::red);
}

TEST_F(MemoScreenTest, AcknowledgingTheOnlyDueMemoEmptiesTheListAndTheScreenStays) {
    Memo* memo = due_memo(u"交房租");
    shell.dispatch(command::kOpenHousehold);
    // No row is chosen yet, so the click must only show this message and leave the memo
    // unfinished.
    ui_seam::script_message(u"请选择要取消提醒的记事!");
    button(command::kAcknowledgeButton)->click();
    EXPECT_EQ(ui_seam::shown_messages().at(0).message.caption, u"警告");
    EXPECT_EQ(memo->finished, 0);

    list()->select_row(0);
    button(command::kAcknowledgeButton)->click();
    EXPECT_EQ(memo->finished, 1);
    EXPECT_TRUE(texts().empty());
    // The account list replaces an empty reminder list only when the screen is being opened, not
    // after the last reminder is acknowledged.
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::reminders);
    EXPECT_TRUE(saved_to_disk()) << "saved at once";
}

TEST_F(MemoScreenTest, TheListShowsTheFirstLineUpTo20Characters) {
    // One memo for each cut: the first stops at the carriage return after 5 characters, the second
    // has no line break and goes from 30 characters to 20.
    later_memo(u"第一行五字\r\n第二行");
    later_memo(std::u16string(30, u'长'));
    shell.dispatch(command::kOpenHousehold);
    shell.dispatch(command::kMemoList);
    EXPECT_EQ(texts(), (Texts{QStringLiteral("第一行五字"), QString(20, QChar(u'长'))}));
    EXPECT_EQ(list()->geometry(), QRect(0, 25, 240, 245));
    EXPECT_EQ(button(command::kAcknowledgeButton), nullptr) << "list mode";
}

TEST_F(MemoScreenTest, TheRangeSelectorNarrowsTheList) {
    due_memo(u"今天");
    later_memo(u"明年");
    shell.dispatch(command::kOpenHousehold);
    testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kMemoList);
    auto* ranges = shell.window().client()->findChild<QComboBox*>(QStringLiteral("combo0x8820"));
    ASSERT_NE(ranges, nullptr);
    EXPECT_EQ(ranges->currentText(), QStringLiteral("所有记事"));
    EXPECT_EQ(texts().size(), 2u);
    ranges->setCurrentIndex(1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand to run the selector's callback.
    emit ranges->activated(1);
    EXPECT_EQ(texts(), Texts{QStringLiteral("今天")});
    ranges->setCurrentIndex(2);
    emit ranges->activated(2);
    // The other memo falls in the same month of next year, so this also shows that the month range
    // compares years.
    EXPECT_EQ(texts(), Texts{QStringLiteral("今天")}) << "this month's";
}

TEST_F(MemoScreenTest, ANewMemoIsStoredWithItsSchedule) {
    shell.dispatch(command::kOpenHousehold);
    shell.dispatch(command::kMemoList);
    // The script must be in place before the New command is dispatched. The dialog runs inside
    // that command, and pressing OK at the end of the script lets the dispatch return.
    ui_seam::script_dialog(113, [](DeviceDialog& dialog) {
        EXPECT_FALSE(dialog.isWindow());
        // Up far enough for the raised input panel to leave its buttons in sight; back in its
        // place when the panel goes.
        ASSERT_TRUE(input_panel_on());
        EXPECT_LE(dialog.geometry().bottom(), kScreenHeight - kMenuBarHeight - kInputPanelHeight);
        hide_input_panel();
        EXPECT_EQ(dialog.pos(), QPoint(0, kTop));
        show_input_panel();
        EXPECT_EQ(dialog.selected_text(kPeriodicity), QStringLiteral("一次性"));
        EXPECT_EQ(dialog.text(kAdvanceDays), QStringLiteral("3"));
        auto* arrows = static_cast<QSpinBox*>(dialog.control(kAdvanceDaysUpDown));
        arrows->stepUp();
        EXPECT_EQ(dialog.text(kAdvanceDays), QStringLiteral("4")) << "the arrows step the field";
        // Position 3 is "每月", stored as (3 + 1) × 10 = 40, the code checked below.
        dialog.select(kPeriodicity, 3);
        dialog.set_date(kStartDate, make_date(2003, 1, 31));
        dialog.set_date(kEndDate, make_date(2003, 12, 31));
        // Entered with a bare line feed but stored with a carriage return before it, which is
        // where the list cuts the first line.
        dialog.set_text(kText, QStringLiteral("交房租\n带钥匙"));
        dialog.press(kIdOk);
    });
    shell.dispatch(command::kNewButton);
    ASSERT_EQ(store.memos.size(), 1u);
    const Memo& memo = store.memos.front();
    EXPECT_EQ(memo.periodicity, 40);
    EXPECT_EQ(memo.advance_days, 4);
    EXPECT_EQ(memo.start_date, make_date(2003, 1, 31));
    EXPECT_EQ(memo.text, u"交房租\r\n带钥匙") << "lines end as the handheld ends them";
    // The memo's dates are long past, yet it is listed, because list mode starts with the range
    // that holds all memos.
    EXPECT_EQ(texts(), Texts{QStringLiteral("交房租")});
}

// The memo dialog leaves the menu bar in sight. A tap on it once replaced the screen under the
// open dialog ("切换 → 回主界面"), whose "确定" then wrote into the freed screen; "新建" opened a
// second dialog on the first. While the dialog is up the bar takes no tap.
TEST_F(MemoScreenTest, TheMenuBarTakesNoTapWhileTheMemoDialogIsOpen) {
    shell.dispatch(command::kOpenHousehold);
    shell.dispatch(command::kMemoList);
    const ScreenKind memo_list = shell.state().screen_kind;
    int popups_opened = 0;
    ui_seam::script_dialog(113, [&](DeviceDialog& dialog) {
        const MenuBar* bar = shell.window().menu_bar();
        ASSERT_FALSE(dialog.geometry().intersects(
            QRect(bar->mapTo(&shell.window(), QPoint(0, 0)), bar->size())))
            << "the bar is in sight";
        // A popup that opened would run the check from its own loop; the checks left over run
        // here, while the dialog is up, and none outlives this test.
        QObject checks;
        for (QToolButton* button : shell.window().menu_bar()->findChildren<QToolButton*>()) {
            // Queued before the click, because an open popup could keep the click from returning.
            // The check then counts the popup and closes it, so that the test fails on the count
            // instead of hanging.
            QTimer::singleShot(0, &checks, [&popups_opened] {
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    ++popups_opened;
                    popup->close();
                }
            });
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(shell.state().screen_kind, memo_list);
        dialog.set_text(kText, QStringLiteral("交房租"));
        dialog.press(kIdOk);
    });
    shell.dispatch(command::kNewButton);
    EXPECT_EQ(popups_opened, 0);
    // The text in the list and on disk shows that OK still reached a living screen after the taps.
    EXPECT_EQ(texts(), Texts{QStringLiteral("交房租")});
    EXPECT_TRUE(saved_to_disk());
}

TEST_F(MemoScreenTest, EditingAFinishedMemoMakesItDueAgain) {
    Memo* memo = due_memo(u"交房租\r\n带钥匙");
    // Marked finished by hand, so the memo is no longer due and has to be reached through the memo
    // list.
    memo->finished = 1;
    shell.dispatch(command::kOpenHousehold);
    shell.dispatch(command::kMemoList);
    list()->select_row(0);
    ui_seam::script_dialog(113, [](DeviceDialog& dialog) {
        // The dialog shows bare line feeds while the record holds carriage return and line feed.
        // Pressing OK without a change must give back the stored form exactly.
        EXPECT_EQ(dialog.text(kText), QStringLiteral("交房租\n带钥匙"));
        dialog.press(kIdOk);
    });
    shell.dispatch(command::kEditButton);
    EXPECT_EQ(memo->finished, 0);
    EXPECT_EQ(memo->next_date, memo->start_date);
    EXPECT_EQ(memo->text, u"交房租\r\n带钥匙") << "unchanged";
    // Editing took the choice out of the state before the dialog opened, so another edit would ask
    // for a row first.
    EXPECT_EQ(shell.state().chosen.memo, nullptr);
}

TEST_F(MemoScreenTest, EditAndDeleteAskForARowAndDeleteAsksFirst) {
    later_memo(u"明年");
    shell.dispatch(command::kOpenHousehold);
    shell.dispatch(command::kMemoList);
    // Both messages are queued in the order of the two commands that show them, edit and then
    // delete.
    ui_seam::script_message(u"请选择要修改的记事!");
    ui_seam::script_message(u"请选择要删除的记事!");
    shell.dispatch(command::kEditButton);
    shell.dispatch(command::kDeleteButton);
    list()->select_row(0);
    ui_seam::script_message(u"将删除此记事,确实要删除吗!", MessageAnswer::cancel);
    shell.dispatch(command::kDeleteButton);
    EXPECT_EQ(store.memos.size(), 1u);
    // The cancelled delete kept the memo but had already used up the choice, so the row is
    // selected again.
    list()->select_row(0);
    ui_seam::script_message(u"将删除此记事,确实要删除吗!");
    shell.dispatch(command::kDeleteButton);
    EXPECT_EQ(store.memos.size(), 0u);
    EXPECT_TRUE(texts().empty());
}

// A text pasted past the field's limit and days typed past the arrows' range are stored as the
// record can hold them.
TEST_F(MemoScreenTest, OversizedInputIsCutToWhatTheRecordHolds) {
    shell.dispatch(command::kOpenHousehold);
    shell.dispatch(command::kMemoList);
    ui_seam::script_dialog(113, [](DeviceDialog& dialog) {
        QApplication::clipboard()->setText(QString(2000, QChar(u'记')));
        // Pasting through the clipboard brings the field's own limit into play, before the text is
        // cut to what the record holds.
        static_cast<QPlainTextEdit*>(dialog.control(kText))->paste();
        EXPECT_EQ(dialog.text(kText).size(), kTextFieldLength);
        // The field opens with 3 in it, so it is emptied before the digits are typed.
        dialog.set_text(kAdvanceDays, QString());
        dialog.type(kAdvanceDays, QStringLiteral("99999"));
        dialog.press(kIdOk);
    });
    shell.dispatch(command::kNewButton);
    ASSERT_EQ(store.memos.size(), 1u);
    EXPECT_EQ(store.memos.front().text.size(), kMaxMemoTextLength);
    // 99999 does not fit in 16 bits and is held at the largest value that does; dropping the high
    // bits would have stored 99999 - 65536 = 34463.
    EXPECT_EQ(store.memos.front().advance_days, 65535);
}

}  // namespace
}  // namespace pw
