/*
 * Drives the household records screen through the whole shell and checks what the user sees
 * against the journal, the balances and the data file. The fixture supplies two accounts and the
 * default categories; tests book entries straight into the store, then open the screen by command
 * and tap and read the cells back as text. Dialogs and message boxes are answered by scripts,
 * which have to be set up before the command or tap that raises them. Opening an account builds a
 * new screen, so the list is looked up again at each read.
 */
#include "household/household_records_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <array>
#include <cerrno>

#include "accounts/account_picker_widget.h"
#include "accounts/accounts.h"
#include "household/categories.h"
#include "household/entries.h"
#include "platform/device_dialog.h"
#include "platform/menu_bar.h"
#include "platform/message_box.h"
#include "platform/ui_seam.h"
#include "resources/entry_dialogs.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "shell/summary_lines.h"
#include "store/data_file.h"
#include "testing/shell_fixture.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using namespace entry_dialog;

// Holds two household accounts: `a`, on which book() puts its entries, and `b`, the other side of
// its transfers.
class HouseholdRecordsScreenTest : public testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The categories have to exist before book() runs, since it looks them up by number in the
        // store.
        create_default_categories(store.categories);
        a = add_account(store.accounts, {.name = u"现金1", .kind = 1});
        b = add_account(store.accounts, {.name = u"工资卡", .kind = 2});
    }

    // Books on `a` with a positive amount; the kind supplies the sign, so an expense of 250.5 is
    // listed as -250.50. The fixed direction `out` makes a transfer take money from `a` and give
    // it to `b`.
    Transaction* book(EntryKind kind, double amount, Date date, std::u16string note = u"",
                      uint16_t category = 3) {
        return create_entry(store, {.kind = kind,
                                    .date = date,
                                    .account = a,
                                    .target = kind == EntryKind::transfer ? b : nullptr,
                                    .category = find_category(store.categories, category),
                                    .amount = amount,
                                    .direction = TransferDirection::out,
                                    .note = std::move(note)});
    }
    // The user's way in: the household book, then a tap on the account.
    void open_records_of(Account* account) {
        // Going back to the account list first lets a test call this from the records screen as
        // well, to change accounts.
        shell.dispatch(command::kOpenHousehold);
        auto* accounts =
            shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8805"));
        // The account must be in the household list, because the search ends only at its row.
        int row = 0;
        while (accounts->list_model()->record(row) != account) ++row;
        accounts->tap_row(row);
    }
    ListView* list() {
        // A replaced screen's list may still be waiting for its deletion under the same object
        // name. Finishing the deletions first makes the search find the present one.
        testing::finish_deferred_deletes();
        return shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8806"));
    }
    QString cell(int row, int column) {
        return list()->list_model()->index(row, column).data().toString();
    }
    QString header(int column) {
        return list()->list_model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    std::vector<QString> column(int c) {
        std::vector<QString> texts;
        for (int row = 0; row < list()->list_model()->rowCount(); ++row)
            texts.push_back(cell(row, c));
        return texts;
    }
    // The period total is the first summary line. It comes from the shell's state, which the list
    // updates with its rows.
    std::u16string footer() { return summary_lines(shell.state(), u"")[0].text; }

    Account* a = nullptr;
    Account* b = nullptr;
};

using Texts = std::vector<QString>;

TEST_F(HouseholdRecordsScreenTest, ShowsTheAccountsEntriesAndTheirTotal) {
    book(EntryKind::income, 100, make_date(2003, 1, 2), u"一月");
    book(EntryKind::expense, 250.5, make_date(2003, 11, 20), u"", 14);
    book(EntryKind::transfer, 50, make_date(2003, 12, 1));
    open_records_of(a);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(shell.window().menu_bar()->number(), 156);
    EXPECT_EQ(
        (Texts{header(0), header(1), header(2)}),
        (Texts{QStringLiteral("日 期"), QStringLiteral("收 支 分 类"), QStringLiteral("金 额")}));
    EXPECT_EQ(column(0), (Texts{QStringLiteral("2003-1-2"), QStringLiteral("2003-11-20"),
                                QStringLiteral("2003-12-1")}));
    // The transfer was booked with book()'s default category 3, the one shown as "工资" in the first
    // row, yet it is listed under "资金互转".
    EXPECT_EQ(column(1),
              (Texts{QStringLiteral("工资"), QStringLiteral("食物"), QStringLiteral("资金互转")}));
    EXPECT_EQ(column(2), (Texts{QStringLiteral("100.00"), QStringLiteral("-250.50"),
                                QStringLiteral("-50.00")}));
    const SummaryLine total = summary_lines(shell.state(), u"")[0];
    // 100 - 250.5 - 50 = -200.50: the transfer counts as money leaving `a`, and a negative total
    // is red.
    EXPECT_EQ(total.text, u"收支合计:-200.50");
    EXPECT_EQ(total.colour, LineColour::red);
    EXPECT_EQ(shell.window().client()->findChild<AccountPicker*>()->currentText(),
              QStringLiteral("现金1"));

    // From `b` only the transfer is visible, with the sign turned round, so the total is positive
    // and black.
    open_records_of(b);
    EXPECT_EQ(column(2), Texts{QStringLiteral("50.00")}) << "the other side of the transfer";
    EXPECT_EQ(summary_lines(shell.state(), u"")[0].colour, LineColour::black);
}

TEST_F(HouseholdRecordsScreenTest, DatesSortNewestFirstAndTheMiddleHeaderSwitchesForTheRun) {
    // Booked out of date order on purpose: the journal keeps the 2002 entry first, so the unsorted
    // list would read 3.00, 1.00, 2.00.
    book(EntryKind::income, 1, make_date(2003, 1, 5), u"乙");
    book(EntryKind::income, 2, make_date(2003, 3, 1), u"甲");
    book(EntryKind::income, 3, make_date(2002, 7, 9), u"丙");
    open_records_of(a);
    list()->notifications.column_clicked(0);
    EXPECT_EQ(column(2),
              (Texts{QStringLiteral("2.00"), QStringLiteral("1.00"), QStringLiteral("3.00")}));
    // The second click on the same header turns the order round, to oldest first.
    list()->notifications.column_clicked(0);
    EXPECT_EQ(column(2),
              (Texts{QStringLiteral("3.00"), QStringLiteral("1.00"), QStringLiteral("2.00")}));

    // The rows still stand as 3.00, 1.00, 2.00, so their notes must read 丙, 乙, 甲. A sort on this
    // click would show up here.
    list()->notifications.column_clicked(1);
    EXPECT_EQ(header(1), QStringLiteral("说 明"));
    EXPECT_EQ(column(1), (Texts{QStringLiteral("丙"), QStringLiteral("乙"), QStringLiteral("甲")}))
        << "notes, in the same order";
    // Leaving and reopening drops the sorting but keeps the notes mode, because the mode is held
    // in the shell's state and not in the screen.
    shell.dispatch(command::kHouseholdBack);
    open_records_of(a);
    EXPECT_EQ(header(1), QStringLiteral("说 明")) << "the mode outlives the screen";
    EXPECT_EQ(column(1), (Texts{QStringLiteral("丙"), QStringLiteral("乙"), QStringLiteral("甲")}))
        << "journal order: the 2002 entry stands before those of 2003";
    list()->notifications.column_clicked(1);
    EXPECT_EQ(header(1), QStringLiteral("收 支 分 类"));
}

// Amounts are cut to whole numbers one side at a time: 2.9 against 1.2 is a tie, 1.2 against 2.9
// is not, so the first click (reversed) leaves them and the second puts 1.2 first.
TEST_F(HouseholdRecordsScreenTest, AmountsSortAsTheHandheldCutThem) {
    book(EntryKind::income, 2.9, make_date(2003, 1, 1));
    book(EntryKind::income, 1.2, make_date(2003, 1, 2));
    open_records_of(a);
    // With 2.9 first the sum is 2 - 1.2 = 0.8, which counts as no difference; with 1.2 first it is
    // 1 - 2.9 = -1.9, which counts as less. The comparison is therefore not symmetric, and the
    // result depends on which entry is asked about first.
    list()->notifications.column_clicked(2);
    EXPECT_TRUE(shell.state().list.sort_flipped);
    EXPECT_EQ(column(2), (Texts{QStringLiteral("2.90"), QStringLiteral("1.20")}));
    list()->notifications.column_clicked(2);
    EXPECT_EQ(column(2), (Texts{QStringLiteral("1.20"), QStringLiteral("2.90")}));
}

// The first amount is cut to a whole number before the second is taken from it: 4.99 goes before
// 5.50 rising, though the two are less than 1 apart, and falling neither moves.
TEST_F(HouseholdRecordsScreenTest, AmountsUnderOneApartSortByTheFirstCutFirst) {
    book(EntryKind::income, 5.5, make_date(2003, 1, 1));
    book(EntryKind::income, 4.99, make_date(2003, 1, 2));
    open_records_of(a);
    // Here 5 - 4.99 = 0.01 is a tie, while 4 - 5.5 = -1.5 puts 4.99 in front. Comparing the plain
    // difference of 0.51 cut to a whole number would find a tie both ways.
    list()->notifications.column_clicked(2);
    EXPECT_EQ(column(2), (Texts{QStringLiteral("5.50"), QStringLiteral("4.99")}));
    list()->notifications.column_clicked(2);
    EXPECT_EQ(column(2), (Texts{QStringLiteral("4.99"), QStringLiteral("5.50")}));
}

TEST_F(HouseholdRecordsScreenTest, RangesMoveTheCheckMarkAndNarrowTheList) {
    const Date now = local_now();
    // One minute before midnight is usually still ahead of the clock, so this entry shows that
    // today means the whole day and not the time up to now.
    book(EntryKind::income, 1, make_date_time(now.year, now.month, now.day, 23, 59, 0));
    // The first of the month exists in every month, so the date stays valid whatever day the test
    // runs on.
    book(EntryKind::income, 2, make_date(now.year - 1, now.month, 1));
    open_records_of(a);
    MenuBar* bar = shell.window().menu_bar();
    // The screen opens with the full range, so this mark is set before any choice is made.
    EXPECT_TRUE(bar->is_checked(command::kRangeAll));
    testing::choose_from_menu_bar(*bar, command::kRangeToday);
    EXPECT_EQ(column(2), Texts{QStringLiteral("1.00")});
    EXPECT_TRUE(bar->is_checked(command::kRangeToday));
    EXPECT_FALSE(bar->is_checked(command::kRangeAll));
    EXPECT_EQ(footer(), u"收支合计:1.00");
    testing::choose_from_menu_bar(*bar, command::kRangeAll);
    EXPECT_EQ(column(2).size(), 2u);
}

// Today and this month are the clock's: a list opened a second before midnight on a month's last
// day takes the new day and the new month at its next refill.
TEST_F(HouseholdRecordsScreenTest, RangesFollowTheClockAcrossMidnightAndTheMonthsEnd) {
    clock.set(make_date_time(2026, 1, 31, 23, 59, 59));
    book(EntryKind::income, 1, make_date_time(2026, 1, 31, 9, 0, 0));
    book(EntryKind::income, 2, make_date(2026, 1, 5));
    book(EntryKind::income, 4, make_date(2026, 2, 1));
    open_records_of(a);
    MenuBar* bar = shell.window().menu_bar();
    // Sorting the texts makes the checks depend on which entries are shown, not on their order.
    const auto amounts = [this] {
        Texts shown = column(2);
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    // At one second to midnight today holds only the entry of 31 January, and the month adds that
    // of the 5th. The entry of 1 February is still in the future and belongs to neither.
    testing::choose_from_menu_bar(*bar, command::kRangeToday);
    EXPECT_EQ(amounts(), Texts{QStringLiteral("1.00")});
    testing::choose_from_menu_bar(*bar, command::kRangeThisMonth);
    EXPECT_EQ(amounts(), (Texts{QStringLiteral("1.00"), QStringLiteral("2.00")}));

    // One second later the day, the month and the footer all move to the February entry. Choosing
    // the range again is what refills the list.
    clock.set(make_date_time(2026, 2, 1, 0, 0, 0));
    testing::choose_from_menu_bar(*bar, command::kRangeToday);
    EXPECT_EQ(amounts(), Texts{QStringLiteral("4.00")});
    EXPECT_EQ(footer(), u"收支合计:4.00");
    testing::choose_from_menu_bar(*bar, command::kRangeThisMonth);
    EXPECT_EQ(amounts(), Texts{QStringLiteral("4.00")});
}

TEST_F(HouseholdRecordsScreenTest, ANewEntryIsBookedSavedAndListed) {
    open_records_of(a);
    // The checks before the first select() pin the state of a new entry: income tab, no target
    // account shown, and the first category chosen.
    ui_seam::script_dialog(114, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("收支记录"));
        EXPECT_EQ(dialog.selected(kKindTabs), 0);
        EXPECT_EQ(dialog.text(kAccountLabel), QStringLiteral("帐户：当前账户"));
        EXPECT_FALSE(dialog.is_shown(kTargetAccount));
        EXPECT_EQ(dialog.selected_text(kCategory), QStringLiteral("开户金额"));
        dialog.select(kKindTabs, 1);
        // Item 13 is the category that book() reaches as number 14. The dialog puts a space before
        // its name, which the records list does not show.
        dialog.select(kCategory, 13);
        EXPECT_EQ(dialog.selected_text(kCategory), QStringLiteral(" 食物")) << "indented";
        // Exactly 8 characters, the most the amount field takes, so nothing is cut off.
        dialog.type(kAmount, QStringLiteral("12345.67"));
        dialog.type(kNote, QStringLiteral("晚饭"));
        dialog.press(kIdOk);
    });
    shell.dispatch(command::kNew);
    EXPECT_EQ(column(2), Texts{QStringLiteral("-12345.67")});
    EXPECT_EQ(column(1), Texts{QStringLiteral("食物")});
    EXPECT_EQ(a->balance, -12345.67);
    EXPECT_TRUE(saved_to_disk());
    // Loading into a second store proves the entry reached the file, since the first store would
    // hold it even without a save.
    Store reloaded;
    ASSERT_EQ(load_data_file(reloaded, device_paths(root.path()).data_file).outcome,
              LoadOutcome::loaded);
    EXPECT_EQ(reloaded.journal.begin()->note, u"晚饭");
}

// A transfer A booked "转出", opened from B's list by a tap, shows B's side; confirmed unchanged
// it is booked from B and each account keeps its money.
// An expense or a transfer out of nothing is stored as −0: it reads as nothing, not as a debt.
TEST_F(HouseholdRecordsScreenTest, NothingSpentShowsAsPlainZero) {
    book(EntryKind::expense, 0, make_date(2003, 5, 5));
    book(EntryKind::transfer, 0, make_date(2003, 5, 6));
    open_records_of(a);
    // Choosing the full range fills the list again, so the zero is checked after a refill too.
    shell.dispatch(command::kRangeAll);
    EXPECT_EQ(column(2), (Texts{QStringLiteral("0.00"), QStringLiteral("0.00")}));
    EXPECT_EQ(footer(), u"收支合计:0.00");
}

// The keyboard user's way out: Tab from the amount to "取消", then Return. Nothing is booked, and
// Tab never leaves the dialog for the list behind it.
TEST_F(HouseholdRecordsScreenTest, ReturnOnTheFocusedCancelStoresNothing) {
    open_records_of(a);
    ui_seam::script_dialog(114, [](DeviceDialog& dialog) {
        dialog.type(kAmount, QStringLiteral("88"));
        // The limit of 20 makes a focus chain that never reaches the button fail instead of
        // looping forever.
        for (int tabs = 0; QApplication::focusWidget() != dialog.control(kIdCancel); ++tabs) {
            ASSERT_LT(tabs, 20) << "Tab never reached 取消";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_TRUE(dialog.isAncestorOf(QApplication::focusWidget())) << "after Tab " << tabs;
        }
        // Return has to act on the button that has the focus. If it confirmed the dialog instead,
        // the typed 88 would be booked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), kIdCancel);
    });
    shell.dispatch(command::kNew);
    EXPECT_TRUE(column(0).empty());
    EXPECT_EQ(store.journal.size(), 0u);
}

TEST_F(HouseholdRecordsScreenTest, ATransferOpenedFromTheTargetsListKeepsBothSides) {
    // Starts with `a` as the account at -50 and `b` as the other side at 50.
    Transaction* transfer = book(EntryKind::transfer, 50, make_date(2003, 5, 5));
    open_records_of(b);
    ui_seam::script_dialog(114, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.selected(kKindTabs), 2);
        EXPECT_EQ(dialog.text(kAmount), QStringLiteral("50.00"));
        // The direction is taken from the amount as the open account books it: 50 is positive in
        // `b`, so the transfer reads as incoming.
        EXPECT_TRUE(dialog.is_checked(kDirectionIn));
        EXPECT_EQ(dialog.text(kAccountLabel), QStringLiteral("目标帐户:"));
        EXPECT_EQ(dialog.text(kCategoryLabel), QStringLiteral("转帐方向:"));
        EXPECT_TRUE(dialog.is_shown(kTargetAccount));
        EXPECT_FALSE(dialog.is_shown(kCategory));
        EXPECT_EQ(dialog.selected_text(kTargetAccount), QStringLiteral("现金1"));
        dialog.press(kIdOk);
    });
    list()->tap_row(0);
    // The same record is rewritten from the side of `b`: account and other account change places
    // together with their amounts, so both balances stay as they were. The pointer taken before
    // the edit still refers to it.
    EXPECT_EQ(transfer->account, b);
    EXPECT_EQ(transfer->amount, 50);
    EXPECT_EQ(transfer->other_account, a);
    EXPECT_EQ(transfer->other_amount, -50);
    EXPECT_EQ(column(2), Texts{QStringLiteral("50.00")});
    open_records_of(a);
    EXPECT_EQ(column(2), Texts{QStringLiteral("-50.00")});
}

TEST_F(HouseholdRecordsScreenTest, ATransferWithNoOtherAccountIsRefusedAndTheDialogStaysOpen) {
    // With `b` gone `a` has no other household account, so the target list is empty and the form
    // holds no target.
    delete_account(store.accounts, store.journal, b);
    open_records_of(a);
    ui_seam::script_dialog(114, [](DeviceDialog& dialog) {
        dialog.select(kKindTabs, 2);
        EXPECT_TRUE(dialog.is_shown(kDirectionIn));
        dialog.type(kAmount, QStringLiteral("5"));
        dialog.press(kIdOk);
        // The amount is filled in, so the missing target is what refuses the entry, and the focus
        // goes to that field. The dialog must stay open for the steps that follow.
        EXPECT_FALSE(dialog.ended());
        EXPECT_EQ(dialog.focused_id(), kTargetAccount);
        dialog.select(kKindTabs, 0);
        EXPECT_FALSE(dialog.is_shown(kDirectionIn));
        EXPECT_TRUE(dialog.is_shown(kCategory));
        dialog.press(kIdCancel);
    });
    ui_seam::script_message(u"请选择转帐帐户!");
    shell.dispatch(command::kNew);
    EXPECT_EQ(ui_seam::shown_messages().at(0).message.caption, u"警告!");
    EXPECT_EQ(store.journal.size(), 0u);
}

TEST_F(HouseholdRecordsScreenTest, EditAndDeleteAskForARowAndDeleteAsksFirst) {
    book(EntryKind::income, 100, make_date(2003, 1, 2));
    open_records_of(a);
    // No row is chosen yet, so each command shows its own hint. The scripts are listed in the
    // order the commands use them.
    ui_seam::script_message(u"请选择要修改的收支记录!");
    ui_seam::script_message(u"请选择要删除的收支记录!");
    shell.dispatch(command::kEditRecord);
    shell.dispatch(command::kDeleteRecord);
    EXPECT_EQ(ui_seam::shown_messages().at(0).message.caption, u"收支记账");

    list()->select_row(0);
    ui_seam::script_message(u"将删除此收支记录的全部信息,确实要删除吗!", MessageAnswer::cancel);
    shell.dispatch(command::kDeleteRecord);
    EXPECT_EQ(store.journal.size(), 1u);
    EXPECT_EQ(shell.state().chosen.record, nullptr) << "a cancelled delete forgets the row too";

    // The row has to be selected again, because the cancelled delete already cleared the chosen
    // record.
    list()->select_row(0);
    ui_seam::script_message(u"将删除此收支记录的全部信息,确实要删除吗!");
    shell.dispatch(command::kDeleteRecord);
    EXPECT_EQ(store.journal.size(), 0u);
    EXPECT_EQ(a->balance, 0);
    EXPECT_TRUE(column(0).empty());
    EXPECT_EQ(footer(), u"收支合计:0.00");
    EXPECT_TRUE(saved_to_disk());
}

TEST_F(HouseholdRecordsScreenTest, BadAmountsNeverStoreAFigureTheListCannotShow) {
    open_records_of(a);
    const QString typed[] = {QStringLiteral("abc"), QStringLiteral("-"), QStringLiteral("1e400"),
                             QStringLiteral("123456789012")};
    // Each text is typed and then pasted as well, since the length limit has to hold for both ways
    // of input.
    for (const QString& keys : typed) {
        ui_seam::script_dialog(114, [&](DeviceDialog& dialog) {
            dialog.type(kAmount, keys);
            QApplication::clipboard()->setText(keys);
            QTest::keyClick(dialog.control(kAmount), Qt::Key_V, Qt::ControlModifier);
            EXPECT_LE(dialog.text(kAmount).size(), kAmountLength);
            dialog.press(kIdOk);
        });
        shell.dispatch(command::kNew);
    }
    // None of the four inputs is refused: each one books an entry, so the figures stored must be
    // finite and no larger than eight digits can write.
    ASSERT_EQ(store.journal.size(), 4u);
    for (const Transaction& entry : store.journal) {
        EXPECT_TRUE(std::isfinite(entry.amount));
        EXPECT_LE(std::abs(entry.amount), 99999999.0);
    }
    // The twelve digits typed last are cut to 12345678, and their entry stands at the end of the
    // list.
    EXPECT_EQ(column(2).back(), QStringLiteral("12345678.00")) << "cut at the field's 8 characters";
}

// What a record holds shows whole and is stored back unchanged: a note at its limit, a note with a
// line break from another program, an amount longer than the field.
TEST_F(HouseholdRecordsScreenTest, OpeningAndConfirmingChangesNothing) {
    const std::u16string at_limit(kNoteLength, u'记');
    const std::u16string longer(60, u'长');
    book(EntryKind::income, 1, make_date(2003, 1, 1), at_limit);
    book(EntryKind::income, 2, make_date(2003, 1, 2), u"第一行\r\n第二行");
    // Written out, this amount has 12 characters where the field takes 8, so a confirm that read
    // it back under the typing limit would lose digits.
    book(EntryKind::income, 123456789.12, make_date(2003, 1, 3), longer);
    open_records_of(a);
    // Each tap opens a dialog of its own and uses up one script, so the script is set again for
    // each row.
    for (int row = 0; row < 3; ++row) {
        ui_seam::script_dialog(114, [](DeviceDialog& dialog) { dialog.press(kIdOk); });
        list()->tap_row(row);
    }
    auto entry = store.journal.begin();
    EXPECT_EQ(entry->note, at_limit);
    EXPECT_EQ((++entry)->note, u"第一行\r\n第二行");
    EXPECT_EQ((++entry)->note, longer);
    // The iterator moves forward inside the checks above, so their order matters; here it stands
    // on the third entry.
    EXPECT_EQ(entry->amount, 123456789.12);
    // 1 + 2 + 123456789.12 = 123456792.12, so three confirmed edits neither lose nor double an
    // amount.
    EXPECT_EQ(a->balance, 123456792.12);
}

TEST_F(HouseholdRecordsScreenTest, ThePickerSwitchesToAnotherHouseholdAccount) {
    book(EntryKind::income, 7, make_date(2003, 1, 1));
    open_records_of(b);
    auto* picker = shell.window().client()->findChild<AccountPicker*>();
    ASSERT_EQ(picker->count(), 2);
    // The picker puts the open account first: with `b` open, item 1 is `a`, while with `a` open
    // `a` itself is item 0.
    picker->choose(1);
    EXPECT_EQ(store.current_account, a);
    EXPECT_EQ(column(2), Texts{QStringLiteral("7.00")});
    // The column() call above has already finished the deferred deletions; without that the old
    // picker could still be counted.
    EXPECT_EQ(shell.window().client()->findChildren<AccountPicker*>().size(), 1u)
        << "the old picker went with the old screen";
}

// The menus as a user meets them: the category list from the account list, the reports from both
// menu bars, and "返回" back to where each report came from.
TEST_F(HouseholdRecordsScreenTest, TheMenusOpenTheCategoryScreensAndReturnWhereTheyCameFrom) {
    book(EntryKind::income, 5, make_date(2003, 1, 1));
    shell.dispatch(command::kOpenHousehold);
    testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kCategoryList);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::category_list);
    EXPECT_EQ(shell.window().menu_bar()->number(), 157);
    testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kHouseholdBack);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::account_list);

    // One report command, whether it is chosen from the records screen or from the account list,
    // and the mode the report must open in.
    struct Case {
        bool from_records;
        int command;
        ReportMode mode;
    };
    const Case cases[] = {
        {false, command::kReportAllAccounts, ReportMode::all_accounts},
        {false, command::kIncomeReportAllAccounts, ReportMode::income_all_accounts},
        {false, command::kExpenseReportAllAccounts, ReportMode::expense_all_accounts},
        {true, command::kReportCurrentAccount, ReportMode::current_account},
        {true, command::kIncomeReportCurrentAccount, ReportMode::income_current_account},
        {true, command::kExpenseReportCurrentAccount, ReportMode::expense_current_account},
    };
    // Each round enters its starting screen afresh, so no case depends on where the one before it
    // ended.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        if (c.from_records) {
            open_records_of(a);
        } else {
            shell.dispatch(command::kOpenHousehold);
        }
        testing::choose_from_menu_bar(*shell.window().menu_bar(), c.command);
        EXPECT_EQ(shell.state().screen_kind, ScreenKind::category_report);
        EXPECT_EQ(shell.report_mode(), c.mode);
        EXPECT_EQ(shell.window().menu_bar()->number(), 171);
        testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kReportBack);
        EXPECT_EQ(shell.state().screen_kind,
                  c.from_records ? ScreenKind::household_records : ScreenKind::account_list);
        // 156 is the menu bar of the records screen and 102 that of the account list.
        EXPECT_EQ(shell.window().menu_bar()->number(), c.from_records ? 156 : 102);
        // Coming back to the records must also keep the account they were opened for.
        if (c.from_records) {
            EXPECT_EQ(store.current_account, a);
        }
    }
}

// A full disk after a delete: while the failure is shown the list paints, and it no longer holds
// the freed entry.
TEST_F(HouseholdRecordsScreenTest, ADeleteTheDiskRefusesLeavesNoFreedRowToPaint) {
    book(EntryKind::income, 100, make_date(2003, 1, 2));
    open_records_of(a);
    FileCalls full_disk = system_file_calls();
    // Only `open` is replaced; it fails with the error for a full disk, so the save stops before a
    // byte is written.
    full_disk.open = [](const char*, int, mode_t) {
        errno = ENOSPC;
        return -1;
    };
    DataFileSaver failing(device_paths(root.path()), StartupReport{}, store, full_disk);
    shell.attach_saver(failing);
    list()->select_row(0);
    ui_seam::script_message(u"将删除此收支记录的全部信息,确实要删除吗!");
    // The callback runs while the failure is on show, in the middle of the delete command. The
    // rows must be gone by then, as the forced repaint would otherwise read the freed entry.
    ui_seam::script_message(u"数据文件保存失败，修改只保留在内存中！", MessageAnswer::ok,
                            [&](DeviceMessageBox&) {
                                EXPECT_EQ(list()->list_model()->rowCount(), 0);
                                list()->viewport()->repaint();
                            });
    shell.dispatch(command::kDeleteRecord);
    // A failed save does not bring the entry back: the journal and the total keep the delete.
    EXPECT_EQ(store.journal.size(), 0u) << "kept in memory";
    EXPECT_EQ(footer(), u"收支合计:0.00");
}

// Held for a second, a row offers its popup; "删除记录" deletes it and the tap that ends the hold
// opens nothing.
TEST_F(HouseholdRecordsScreenTest, TheHeldRowsPopupDeletes) {
    book(EntryKind::income, 100, make_date(2003, 1, 2));
    book(EntryKind::income, 7, make_date(2003, 1, 3));
    open_records_of(a);
    ui_seam::script_popup_choice(158, command::kDeleteRecord);
    ui_seam::script_message(u"将删除此收支记录的全部信息,确实要删除吗!");
    // Row 1 is the entry of 7, so 100 remains as the balance after the delete.
    list()->hold_row(1);
    list()->tap_row(0);  // ends the hold: no dialog opens
    EXPECT_EQ(column(2), Texts{QStringLiteral("100.00")});
    EXPECT_EQ(a->balance, 100);
}

// A new transfer out to the wage card, dated another day: the date keeps the time of day the
// dialog opened with, the amount leaves the open account and reaches the target.
TEST_F(HouseholdRecordsScreenTest, ANewTransferOutGoesToTheChosenAccountOnTheChosenDay) {
    Account* card = add_account(store.accounts, {.name = u"信用卡", .kind = 3});
    open_records_of(a);
    ui_seam::script_dialog(114, [](DeviceDialog& dialog) {
        dialog.select(kKindTabs, 2);
        // The target list leaves out the open account, so item 0 is `b` and item 1 is the new
        // card.
        dialog.select(kTargetAccount, 1);
        dialog.check(kDirectionOut, true);
        dialog.set_date(kDate, make_date(2003, 2, 3));
        dialog.type(kAmount, QStringLiteral("80"));
        dialog.press(kIdOk);
    });
    // Read before the command, because the dialog takes its time of day when it opens.
    const Date before = local_now();
    shell.dispatch(command::kNew);
    ASSERT_EQ(store.journal.size(), 1u);
    const Transaction& transfer = *store.journal.begin();
    EXPECT_EQ(transfer.other_account, card);
    // The 80 leaves `a` and arrives on the card; `b`, the first item of the target list, must stay
    // untouched.
    EXPECT_EQ(transfer.amount, -80);
    EXPECT_EQ(card->balance, 80);
    EXPECT_EQ(b->balance, 0);
    EXPECT_EQ((std::array{transfer.date.year, transfer.date.month, transfer.date.day}),
              (std::array<uint16_t, 3>{2003, 2, 3}));
    EXPECT_EQ(transfer.date.hour, before.hour) << "the time of day the dialog opened with";
}

// What the lists would not offer stays with the record: a category set aside, and the amount's
// third decimal while its field is left as shown.
TEST_F(HouseholdRecordsScreenTest, ChangingOnlyTheNoteKeepsTheCategoryAndTheExactAmount) {
    Category* set_aside = find_category(store.categories, 20);
    set_aside->reserved = 7;
    // The expense is stored as -1.005, but the field shows it without its sign and with two
    // decimals as 1.00.
    Transaction* entry = book(EntryKind::expense, 1.005, make_date(2003, 1, 1), u"旧", 20);
    const Date stored_date = entry->date;
    open_records_of(a);
    ui_seam::script_dialog(114, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.selected_text(kCategory), QStringLiteral("电脑"));
        EXPECT_EQ(dialog.text(kAmount), QStringLiteral("1.00"));
        // Only the note is changed. The amount field still shows its first text, so the exact
        // figure is booked again instead of the 1.00 on show.
        dialog.set_text(kNote, QStringLiteral("新"));
        dialog.press(kIdOk);
    });
    list()->tap_row(0);
    EXPECT_EQ(entry->category, set_aside);
    EXPECT_EQ(entry->amount, -1.005);
    EXPECT_EQ(entry->note, u"新");
    EXPECT_EQ(entry->date, stored_date);
}

TEST_F(HouseholdRecordsScreenTest, ChoosingTheShownAccountInThePickerChangesNothing) {
    open_records_of(a);
    auto* picker = shell.window().client()->findChild<AccountPicker*>();
    picker->choose(0);
    // If the choice had rebuilt the screen, the old picker would be deleted here and the search
    // below would find another one.
    testing::finish_deferred_deletes();
    EXPECT_EQ(shell.window().client()->findChild<AccountPicker*>(), picker) << "not rebuilt";
    EXPECT_EQ(store.current_account, a);
}

}  // namespace
}  // namespace pw
