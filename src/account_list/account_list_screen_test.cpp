/*
 * Drives the account list through a whole shell, with commands, taps, keys and scripted dialogs,
 * and checks the rows, totals, selection and saving that result. SetUp() gives each test two
 * household and two securities accounts, and the test then opens a book. Popups, messages and
 * dialogs are scripted before the action that raises them, since the answer has to be ready when
 * they appear. The helpers look the list up afresh at each call, because changing screens replaces
 * it.
 */
#include "account_list/account_list_screen.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "accounts/account_form.h"
#include "accounts/accounts.h"
#include "platform/device_dialog.h"
#include "platform/device_metrics.h"
#include "platform/input_panel.h"
#include "platform/list_view.h"
#include "platform/menu_bar.h"
#include "platform/ui_seam.h"
#include "resources/account_dialogs.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "shell/summary_lines.h"
#include "store/journal_operations.h"
#include "testing/shell_fixture.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

// The account pointers stay usable for as long as the account is in the store; the deletion test
// removes card and does not touch it afterwards.
class AccountListScreenTest : public testing::ShellTest {
  protected:
    // The household accounts get their balances from journal entries, 100 and -250.5, because
    // opening the list recomputes them. The securities accounts go through the account form
    // instead, which also records their opening funds.
    void SetUp() override {
        ShellTest::SetUp();
        cash = add_account(store.accounts, {.name = u"现金1", .kind = 1});
        card = add_account(store.accounts, {.name = u"信用卡", .kind = 3});
        journal_add_entry(
            store.journal,
            {.date = make_date(2003, 1, 1), .account = cash, .amount = 100, .kind = 1});
        journal_add_entry(
            store.journal,
            {.date = make_date(2003, 1, 2), .account = card, .amount = -250.5, .kind = 2});
        // For a securities account the form's phone field carries the opening funds, so this one
        // starts with 1000 and the next with 100.
        shares = save_account_form(
            store, {.name = u"A股", .phone = u"1000", .opening_date = make_date(2003, 1, 5)},
            nullptr, ActiveBook::securities);
        shanghai_b = save_account_form(store,
                                       {.name = u"沪B",
                                        .kind_index = 2,
                                        .phone = u"100",
                                        .opening_date = make_date(2003, 1, 5)},
                                       nullptr, ActiveBook::securities);
    }

    // Deferred deletes are run first, so that the list of a screen already left cannot be found
    // under the same name. The result is null when the current screen has no such list, and a
    // pointer kept across a screen change may dangle.
    ListView* list() {
        testing::finish_deferred_deletes();
        return shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8805"));
    }
    QString cell(int row, int column) {
        return list()
            ->list_model()
            ->data(list()->list_model()->index(row, column), Qt::DisplayRole)
            .toString();
    }
    // Names come from the records behind the rows, in the order shown, so they reveal sorting. The
    // cast holds only while the list's records are accounts.
    std::vector<std::u16string> names() {
        std::vector<std::u16string> result;
        for (int row = 0; row < list()->list_model()->rowCount(); ++row) {
            result.push_back(static_cast<const Account*>(list()->list_model()->record(row))->name);
        }
        return result;
    }
    // Calls the list's notification directly, so no header geometry or mouse event is involved.
    void click_header(int column) { list()->notifications.column_clicked(column); }
    static std::vector<std::u16string> shown() { return testing::shown_message_texts(); }

    Account* cash = nullptr;
    Account* card = nullptr;
    Account* shares = nullptr;
    Account* shanghai_b = nullptr;
};

// The total is 100.00 - 250.50 = -150.50, and a negative total is painted red.
TEST_F(AccountListScreenTest, TheHouseholdBookListsItsAccountsAndTheirTotal) {
    shell.dispatch(command::kOpenHousehold);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"现金1", u"信用卡"}));
    EXPECT_EQ(cell(0, 1), QStringLiteral("100.00"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("-250.50"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("人民币"));
    EXPECT_FALSE(list()
                     ->list_model()
                     ->data(list()->list_model()->index(1, 0), Qt::DecorationRole)
                     .value<QIcon>()
                     .isNull());
    EXPECT_EQ(list()->list_model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral(" 余 额 "));
    const auto lines = summary_lines(shell.state(), u"");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, u"余额合计:-150.50");
    EXPECT_EQ(lines[0].colour, LineColour::red);
    EXPECT_EQ(shell.window().menu_bar()->number(), 102);
}

// The total converts the dollar account: 1000.00 plus 100 at 8.27 makes 1827.00, while the rows
// keep their own currency.
TEST_F(AccountListScreenTest, TheSecuritiesBookTotalsInRenminbi) {
    shell.dispatch(command::kOpenSecurities);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"A股", u"沪B"}));
    EXPECT_EQ(cell(1, 2), QStringLiteral("美   圆"));
    EXPECT_EQ(summary_lines(shell.state(), u"")[0].text, u"余额按人民币合计:1827.00");
    EXPECT_EQ(shell.window().menu_bar()->number(), 125);
}

TEST_F(AccountListScreenTest, BalanceSortsFlipAndCurrencySortsDoNot) {
    cash->name = u"甲";
    // This is the entry SetUp() added for cash. Only the journal is changed, as opening the book
    // computes the balance from it.
    store.journal.begin()->amount = 10.9;
    Account* third = add_account(store.accounts, {.name = u"乙", .kind = 2});
    journal_add_entry(store.journal,
                      {.date = make_date(2003, 1, 3), .account = third, .amount = 10.2, .kind = 1});
    shell.dispatch(command::kOpenHousehold);
    // Before any header is clicked the accounts stand in the order they were added.
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"甲", u"信用卡", u"乙"}));
    click_header(1);
    EXPECT_TRUE(shell.state().list.sort_flipped);
    // The first click sorts from high to low: 10.9, 10.2, -250.5.
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"甲", u"乙", u"信用卡"}))
        << "10.9 and 10.2 stay in order";
    click_header(1);
    EXPECT_FALSE(shell.state().list.sort_flipped);
    // The second click sorts from low to high, yet 10.9 still stands before 10.2: the two compare
    // as equal, so their fractions do not count and their order is kept.
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"信用卡", u"甲", u"乙"}));
    click_header(2);
    EXPECT_FALSE(shell.state().list.sort_flipped) << "the currency column leaves the flag";
    // All three accounts are in the same currency, so the rows stay where the previous sort put
    // them.
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"信用卡", u"甲", u"乙"}));
}

// The securities book raises popup 154 for a held row and the household book 158. A scripted
// choice of 0 closes the popup without a command.
TEST_F(AccountListScreenTest, ATapOpensTheRecordsAndAHoldOpensThePopupInstead) {
    shell.dispatch(command::kOpenSecurities);
    list()->tap_row(0);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::securities_account);
    EXPECT_EQ(store.current_account, shares);
    shell.dispatch(command::kSecuritiesBack);
    ui_seam::script_popup_choice(154, 0);  // dismissed
    list()->hold_row(1);
    EXPECT_EQ(ui_seam::shown_popups(), std::vector<int>{154});
    // This tap belongs to the hold, so it opens nothing and only clears item_held. The same tap
    // repeated below does open the row.
    list()->tap_row(1);  // the tap that ends the hold
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::account_list);
    EXPECT_FALSE(shell.state().list.item_held);
    list()->tap_row(1);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::securities_account);
    EXPECT_EQ(store.current_account, shanghai_b);
}

TEST_F(AccountListScreenTest, ARealPressHeldForASecondOpensThePopup) {
    shell.dispatch(command::kOpenHousehold);
    const QPoint row = list()->visualRect(list()->list_model()->index(0, 0)).center();
    ui_seam::script_popup_choice(158, 0);
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, row);
    // The fake clock moves by exactly the hold time while the button is down, so the hold fires
    // without a real wait.
    advance_fake_clock(ListView::kHoldMilliseconds);
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(ui_seam::shown_popups(), std::vector<int>{158});
    // The release that follows a hold must not count as a tap, which would have opened the
    // records.
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::account_list);
}

// On a desktop the popup takes the release of the press that held the row: the next tap is a tap.
TEST_F(AccountListScreenTest, AfterAHeldPopupTheNextTapOpensTheRow) {
    shell.dispatch(command::kOpenSecurities);
    const QPoint row = list()->visualRect(list()->list_model()->index(0, 0)).center();
    ui_seam::script_popup_choice(154, 0);
    // A right press opens the popup at once, and no release is sent for it, as if the popup had
    // swallowed it.
    QTest::mousePress(list()->viewport(), Qt::RightButton, {}, row);
    EXPECT_EQ(ui_seam::shown_popups(), std::vector<int>{154});
    // A complete click must open the row at once: a hold mark still waiting for its release would
    // eat it.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::securities_account);
}

TEST_F(AccountListScreenTest, TheHeldPopupOpensWhereTheRowWasHeld) {
    shell.dispatch(command::kOpenHousehold);
    // The second row is used, so a popup placed at the list's corner or at the first row would
    // fail.
    const QPoint pressed = list()->visualRect(list()->list_model()->index(1, 0)).center();
    ui_seam::script_popup_choice(158, 0);
    QTest::mousePress(list()->viewport(), Qt::RightButton, {}, pressed);
    EXPECT_EQ(ui_seam::shown_popup_places(),
              std::vector<QPoint>{list()->viewport()->mapToGlobal(pressed)});
}

// No row was selected since the screen opened, so each command ends in its own message and no
// dialog is scripted.
TEST_F(AccountListScreenTest, EditAndDeleteWithoutASelectionSaySo) {
    shell.dispatch(command::kOpenHousehold);
    ui_seam::script_message(u"请选择要修改的账户!");
    ui_seam::script_message(u"请选择要删除的账户!");
    shell.dispatch(command::kEditRecord);
    shell.dispatch(command::kDeleteRecord);
    EXPECT_EQ(shown(),
              (std::vector<std::u16string>{u"请选择要修改的账户!", u"请选择要删除的账户!"}));
    EXPECT_EQ(ui_seam::shown_messages()[0].message.caption, u"账户信息");
}

TEST_F(AccountListScreenTest, DeleteAsksAndCancelDeletesNothing) {
    shell.dispatch(command::kOpenHousehold);
    list()->select_row(1);
    ui_seam::script_message(u"将删除此账户的全部信息,确实要删除吗!", MessageAnswer::cancel);
    shell.dispatch(command::kDeleteRecord);
    EXPECT_EQ(shown(), std::vector<std::u16string>{u"将删除此账户的全部信息,确实要删除吗!"});
    EXPECT_EQ(ui_seam::shown_messages()[0].buttons, MessageButtons::ok_cancel);
    EXPECT_EQ(names().size(), 2u);
    // Cancelling still clears the selection, because the command takes it out of the store before
    // asking. The row therefore has to be selected again below.
    EXPECT_EQ(store.current_account, nullptr);

    list()->select_row(1);
    ui_seam::script_message(u"将删除此账户的全部信息,确实要删除吗!", MessageAnswer::ok);
    shell.dispatch(command::kDeleteRecord);
    EXPECT_EQ(names(), std::vector<std::u16string>{u"现金1"});
    // With the card's -250.50 gone only the 100.00 in cash is left, which shows that the total was
    // refilled after the deletion.
    EXPECT_EQ(summary_lines(shell.state(), u"")[0].text, u"余额合计:100.00");
    EXPECT_TRUE(saved_to_disk());
}

// One dialog goes through three attempts: a blank name, a name already taken, and a good one. The
// script runs inside the kNew dispatch, so the two messages queued after it are still in place
// before the first press of OK.
TEST_F(AccountListScreenTest, TheDialogRefusesBadNamesAndStaysOpen) {
    shell.dispatch(command::kOpenHousehold);
    ui_seam::script_dialog(112, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("账户"));
        EXPECT_FALSE(dialog.is_shown(account_dialog::kOpeningDate));
        dialog.type(account_dialog::kName, QStringLiteral("   "));
        dialog.press(kIdOk);
        EXPECT_FALSE(dialog.ended());
        EXPECT_EQ(dialog.focused_id(), account_dialog::kName);
        dialog.set_text(account_dialog::kName, QStringLiteral("现金1"));
        // The focus is moved away first, so the check below proves that the refusal brings it back
        // to the name.
        dialog.focus(account_dialog::kBank);
        dialog.press(kIdOk);
        EXPECT_FALSE(dialog.ended());
        EXPECT_EQ(dialog.focused_id(), account_dialog::kName);
        dialog.set_text(account_dialog::kName, QStringLiteral("工资卡"));
        // List positions count from 0 and kinds from 1: position 1 becomes kind 2, the bank
        // account.
        dialog.select(account_dialog::kKind, 1);
        dialog.type(account_dialog::kBank, QStringLiteral("工商银行"));
        dialog.press(kIdOk);
    });
    ui_seam::script_message(u"请输入账户名称!");
    ui_seam::script_message(u"该帐户已经存在，请重新输入账户名称!");
    shell.dispatch(command::kNew);
    EXPECT_EQ(shown(), (std::vector<std::u16string>{u"请输入账户名称!",
                                                    u"该帐户已经存在，请重新输入账户名称!"}));
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"现金1", u"信用卡", u"工资卡"}));
    EXPECT_EQ(store.accounts.begin()->name, u"现金1");
    // New accounts go to the end of the collection, which leaves the existing first account in
    // front.
    const Account& added = *std::prev(store.accounts.end());
    EXPECT_EQ(added.kind, 2);
    EXPECT_EQ(added.kind_text, u"银行账户");
    EXPECT_EQ(added.bank, u"工商银行");
}

TEST_F(AccountListScreenTest, TheInputPanelsReturnKeyConfirmsAndEscCancels) {
    // The keypad types into the focused field of the active window, as a tap would.
    shell.window().activateWindow();
    // Key presses from the panel reach the focused field only in an active window, so the test
    // cannot go on without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.window()));
    shell.dispatch(command::kOpenHousehold);
    ui_seam::script_dialog(112, [](DeviceDialog& dialog) {
        dialog.type(account_dialog::kName, QStringLiteral("工资卡"));
        // The return key is found by its face, as the panel's buttons are searched by type and not
        // by name.
        for (QToolButton* key : InputPanel::instance()->findChildren<QToolButton*>()) {
            if (key->text() == QStringLiteral("↵")) key->click();
        }
        EXPECT_EQ(dialog.result(), kIdOk);
    });
    shell.dispatch(command::kNew);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"现金1", u"信用卡", u"工资卡"}));

    ui_seam::script_dialog(112, [](DeviceDialog& dialog) {
        dialog.type(account_dialog::kName, QStringLiteral("不要"));
        // Escape is sent to the edit field, not to the dialog, so the field has to let it through
        // for the dialog to cancel.
        QTest::keyClick(dialog.control(account_dialog::kName), Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), kIdCancel);
    });
    shell.dispatch(command::kNew);
    // Still three accounts: the name typed before Escape was not stored.
    EXPECT_EQ(names().size(), 3u);
}

// The keyboard button on the list screen: the list gives up the panel's height and the total is
// painted above the panel, where the list used to end.
TEST_F(AccountListScreenTest, TheTotalStaysInSightAboveTheInputPanel) {
    shell.dispatch(command::kOpenHousehold);
    // Measured before the panel appears, as the reference for both the shrunken and the restored
    // height.
    const int full_height = list()->height();
    auto* keyboard = shell.window().findChild<QToolButton*>(QStringLiteral("keyboard_button"));
    QTest::mouseClick(keyboard, Qt::LeftButton);
    ASSERT_TRUE(InputPanel::instance()->is_on());
    const QWidget* panel = InputPanel::instance();
    QWidget* client = shell.window().client();
    // The panel and the list have different parents, so the panel's top is mapped into the
    // client's coordinates before the two are compared.
    const int panel_top = client->mapFrom(panel->parentWidget(), panel->pos()).y();
    EXPECT_EQ(list()->height(), full_height - kInputPanelHeight);
    // There must be room for a line of text, about 20 pixels, between the list's last row of
    // pixels and the panel.
    ASSERT_LT(list()->geometry().bottom() + 20, panel_top);

    // Something dark is painted in the strip between the list and the panel: the total.
    const QImage shown = client->grab().toImage();
    int dark = 0;
    // QRect::bottom() is the last row inside the list, so the strip starts one below it and stops
    // before the panel.
    for (int y = list()->geometry().bottom() + 1; y < panel_top; ++y) {
        // Each pixel darker than mid-grey adds one to the count, as the comparison yields 0 or 1.
        for (int x = 0; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 20) << "余额合计 between the list and the panel";

    QTest::mouseClick(keyboard, Qt::LeftButton);
    EXPECT_EQ(list()->height(), full_height);
}

// The accounts from SetUp() count towards the limit too, so filling goes on until the collection
// itself reports that it is full. The repeated name does no harm because add_account() is called
// directly, without the dialog's check for duplicates.
TEST_F(AccountListScreenTest, AFullAccountCollectionIsRefusedAndTheDialogStaysOpen) {
    while (!store.accounts.full()) add_account(store.accounts, {.name = u"帐户", .kind = 1});
    shell.dispatch(command::kOpenHousehold);
    ui_seam::script_dialog(112, [](DeviceDialog& dialog) {
        dialog.type(account_dialog::kName, QStringLiteral("工资卡"));
        dialog.press(kIdOk);
        EXPECT_FALSE(dialog.ended()) << "the user can still cancel";
        EXPECT_EQ(dialog.focused_id(), account_dialog::kName);
        // The refusal leaves the dialog open, so the script has to cancel it for the command to
        // return.
        dialog.press(kIdCancel);
    });
    ui_seam::script_message(u"帐户记录已满(65535条)，不能再建立帐户！");
    shell.dispatch(command::kNew);
    EXPECT_EQ(store.accounts.size(), kMaxRecords);
    // The last account is still a filler, so the refused name took no one's place.
    EXPECT_EQ(std::prev(store.accounts.end())->name, u"帐户");
}

TEST_F(AccountListScreenTest, EditingASecuritiesAccountUnchangedKeepsEverything) {
    shell.dispatch(command::kOpenSecurities);
    shares->password_memo = u"长线";
    // A copy, not a reference: the edit writes into the same account, and comparing it with itself
    // would prove nothing.
    const Account before = *shares;
    // The opening date is kept in the journal's opening-funds record, not in the account, so it is
    // read separately here and again after the edit.
    const Date opening = find_opening_funds(store.journal, *shares)->date;
    list()->select_row(0);
    ui_seam::script_dialog(112, [&](DeviceDialog& dialog) {
        EXPECT_TRUE(dialog.is_shown(account_dialog::kOpeningDate));
        EXPECT_FALSE(dialog.is_shown(account_dialog::kBank));
        EXPECT_EQ(dialog.text(account_dialog::kNameLabel), QStringLiteral("帐户名称"));
        // The field holds the opening funds: the "1000" given in SetUp() comes back with two
        // decimals.
        EXPECT_EQ(dialog.text(account_dialog::kPhone), QStringLiteral("1000.00"));
        EXPECT_EQ(dialog.text(account_dialog::kPasswordMemo), QStringLiteral("长线"));
        EXPECT_EQ(dialog.selected_text(account_dialog::kKind), QStringLiteral("A股-基金-债券"));
        dialog.type(account_dialog::kPhone, QStringLiteral("x"));  // the numeric filter drops it
        EXPECT_EQ(dialog.text(account_dialog::kPhone), QStringLiteral("1000.00"));
        dialog.press(kIdOk);
    });
    shell.dispatch(command::kEditAccount);
    EXPECT_EQ(shares->name, before.name);
    EXPECT_EQ(shares->kind, before.kind);
    EXPECT_EQ(shares->kind_text, before.kind_text);
    EXPECT_EQ(shares->password_memo, before.password_memo);
    EXPECT_EQ(shares->balance, before.balance);
    // OK rewrites the opening funds even when nothing was changed, so their date has to come back
    // from the dialog intact.
    EXPECT_EQ(find_opening_funds(store.journal, *shares)->date, opening);
    EXPECT_EQ(store.current_account, nullptr);
    EXPECT_TRUE(saved_to_disk());
}

// A keyboard user sees which picture has the focus and opens it with Return.
TEST_F(AccountListScreenTest, TheKeyboardOpensABookFromItsPicture) {
    // The picture and the account list share the number 0x8805; the prefix "control" or "list" in
    // the object name tells them apart.
    auto* household =
        shell.window().client()->findChild<QAbstractButton*>(QStringLiteral("control0x8805"));
    ASSERT_NE(household, nullptr);
    // Taken before the focus arrives, so any difference in the second picture comes from the focus
    // mark.
    const QImage unfocused = household->grab().toImage();
    household->setFocus(Qt::TabFocusReason);
    EXPECT_NE(household->grab().toImage(), unfocused) << "a mark shows the focus";
    QTest::keyClick(household, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), household);
    // Going back with Shift and Tab shows that the focus can both leave the picture and return to
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), household);
    QTest::keyClick(household, Qt::Key_Return);
    EXPECT_EQ(shell.state().active_book, ActiveBook::household);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::account_list);
}

// Each switch builds a new list, so the names are read again after every command to show that no
// rows of the other book remain.
TEST_F(AccountListScreenTest, BackToTheMainScreenAndBetweenBooks) {
    shell.dispatch(command::kOpenHousehold);
    shell.dispatch(command::kSwitchToSecurities);
    EXPECT_EQ(shell.state().active_book, ActiveBook::securities);
    EXPECT_EQ(names().size(), 2u);
    shell.dispatch(command::kSwitchToHousehold);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"现金1", u"信用卡"}));
    shell.dispatch(command::kBackToMainScreen);
    // The main screen has no account list, and list() has already run the pending deletes, so null
    // means the old one is really gone.
    EXPECT_EQ(list(), nullptr);
    // Screen 0 on the main screen paints the maker's caption again.
    EXPECT_EQ(summary_lines(shell.state(), u"出品")[0].text, u"出品");
}

}  // namespace
}  // namespace pw
