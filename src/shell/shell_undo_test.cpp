#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "account_list/account_list_screen.h"
#include "accounts/accounts.h"
#include "common/number_text.h"
#include "household/household_records_screen.h"
#include "platform/device_dialog.h"
#include "platform/menu_bar.h"
#include "resources/account_dialogs.h"
#include "screen_kit/commands.h"
#include "store/journal_operations.h"
#include "testing/shell_fixture.h"
#include "undo/file_parts.h"

namespace pw {
namespace {

class ShellUndoTest : public testing::ShellTest {
  protected:
    // Two accounts opened one after the other, each saved as the account dialog saves it.
    void open_two_accounts() {
        shell.dispatch(command::kOpenHousehold);
        for (const char16_t* name : {u"工资卡", u"信用卡"}) {
            add_account(store.accounts, {.name = name, .kind = 2});
            ASSERT_TRUE(shell.save_changes());
        }
    }
    std::filesystem::path data_file() const { return device_paths(root.path()).data_file; }
    QAction* item(int command) { return shell.window().menu_bar()->popup_item_of(command); }
    std::vector<QString> account_rows() {
        ListView* accounts = list(AccountListScreen::kListId);
        std::vector<QString> rows;
        for (int row = 0; accounts && row < accounts->list_model()->rowCount(); ++row)
            rows.push_back(accounts->list_model()->text(row, 0));
        return rows;
    }
};

// The "工具" items name the step they take and are off when there is none; an undo through the
// menu and a redo by Ctrl+Y take the book back and forth, and the list shows it at once.
TEST_F(ShellUndoTest, TheToolsItemsNameTheirStepsAndTakeTheBookBackAndForth) {
    open_two_accounts();
    const std::vector<uint8_t> with_both = testing::read_bytes(data_file());
    ASSERT_NE(item(command::kUndo), nullptr);
    EXPECT_EQ(item(command::kUndo)->text(), QStringLiteral("撤销 新建 帐户 信用卡"));
    EXPECT_TRUE(item(command::kUndo)->isEnabled());
    EXPECT_EQ(item(command::kRedo)->text(), QStringLiteral("重做"));
    EXPECT_FALSE(item(command::kRedo)->isEnabled());

    ui_seam::script_message(u"已撤销：新建 帐户 信用卡");
    testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kUndo);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::account_list);
    EXPECT_EQ(account_rows(), (std::vector<QString>{QStringLiteral("工资卡")}));
    EXPECT_NE(fingerprint_of(testing::read_bytes(data_file())), fingerprint_of(with_both))
        << "the undo reached the disk";
    EXPECT_EQ(item(command::kUndo)->text(), QStringLiteral("撤销 新建 帐户 工资卡"));
    EXPECT_EQ(item(command::kRedo)->text(), QStringLiteral("重做 新建 帐户 信用卡"));
    EXPECT_TRUE(item(command::kRedo)->isEnabled());

    ui_seam::script_message(u"已重做：新建 帐户 信用卡");
    // The offscreen platform gives no window back its activation when a popup closes; a desktop
    // does.
    QApplication::setActiveWindow(&shell.window());
    QTest::keyClick(list(AccountListScreen::kListId), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(account_rows(),
              (std::vector<QString>{QStringLiteral("工资卡"), QStringLiteral("信用卡")}));
    EXPECT_EQ(fingerprint_of(testing::read_bytes(data_file())), fingerprint_of(with_both))
        << "the data file holds both accounts again";
    EXPECT_FALSE(item(command::kRedo)->isEnabled());
}

// Ctrl+Z on a screen undoes; inside a dialog's text field it is the field's own undo, and the
// book is left alone.
TEST_F(ShellUndoTest, CtrlZUndoesOnAScreenButNotInsideADialog) {
    open_two_accounts();
    ui_seam::script_dialog(112, [](DeviceDialog& dialog) {
        auto* name = qobject_cast<QLineEdit*>(dialog.control(account_dialog::kName));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("cash"));
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(name->text(), QString()) << "the field took back its own typing";
        dialog.press(kIdCancel);
    });
    shell.dispatch(command::kNewAccount);
    EXPECT_EQ(store.accounts.size(), 2u) << "the book was left alone";

    ui_seam::script_message(u"已撤销：新建 帐户 信用卡");
    QTest::keyClick(list(AccountListScreen::kListId), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(account_rows(), (std::vector<QString>{QStringLiteral("工资卡")}));
}

// An undone delete gives the record back on the records list, chosen, as a tap would choose it.
TEST_F(ShellUndoTest, AnUndoneDeleteComesBackChosenOnTheRecordsList) {
    shell.dispatch(command::kOpenHousehold);
    Account* cash = add_account(store.accounts, {.name = u"现金", .kind = 1});
    for (const double amount : {-12.0, -20.0}) {
        journal_add_entry(store.journal, {.date = make_date(2026, 6, 1),
                                          .account = cash,
                                          .amount = amount,
                                          .kind = household_kind::expense});
    }
    ASSERT_TRUE(shell.save_changes());
    shell.open_account_records(cash);
    ListView* records = list(HouseholdRecordsScreen::kListId);
    ASSERT_EQ(records->list_model()->rowCount(), 2);
    records->select_row(1);
    const uint32_t deleted = shell.state().chosen.record->id;
    const std::u16string amount = money_text(-shell.state().chosen.record->amount);
    ui_seam::script_message(u"将删除此收支记录的全部信息,确实要删除吗!");
    shell.dispatch(command::kDeleteRecord);
    ASSERT_EQ(list(HouseholdRecordsScreen::kListId)->list_model()->rowCount(), 1);

    ui_seam::script_message(u"已撤销：删除 支出 " + amount);
    QApplication::setActiveWindow(&shell.window());
    QTest::keyClick(list(HouseholdRecordsScreen::kListId), Qt::Key_Z, Qt::ControlModifier);
    records = list(HouseholdRecordsScreen::kListId);
    ASSERT_EQ(records->list_model()->rowCount(), 2);
    ASSERT_NE(shell.state().chosen.record, nullptr);
    EXPECT_EQ(shell.state().chosen.record->id, deleted);
    EXPECT_EQ(records->selected_row(), 1);
}

}  // namespace
}  // namespace pw
