/*
 * Opens the category report over a small fixed journal and compares its cells, its height and the
 * summary lines with totals worked out by hand. The journal mixes two household accounts, a
 * transfer, a securities record, an amount of 0 and entries of this month and today, so that each
 * filter of the report has something to leave out. Range commands and header clicks go through the
 * shell state, which the checks read back along with the rows.
 */
#include "household/category_report_screen.h"

#include <gtest/gtest.h>

#include <QTest>

#include "accounts/accounts.h"
#include "household/categories.h"
#include "platform/device_timer.h"
#include "platform/list_view.h"
#include "platform/ui_seam.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "shell/summary_lines.h"
#include "store/journal_operations.h"
#include "testing/shell_fixture.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using Rows = std::vector<std::pair<QString, QString>>;  // the two cells of each row

// A day of this month that is not today.
Date other_day_this_month(const Date& today) {
    // Day 2 stands in when today is the 1st, and both days exist in every month. The date may lie
    // ahead of today but stays in the month.
    return make_date(today.year, today.month, today.day == 1 ? 2 : 1);
}

class CategoryReportScreenTest : public testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        create_default_categories(store.categories);
        cash = add_account(store.accounts, {.name = u"现金1", .kind = 1});
        bank = add_account(store.accounts, {.name = u"工资卡", .kind = 2});
        shares = add_account(store.accounts, {.name = u"A股", .kind = 4});
        const Date today = local_now();
        entry(make_date(2003, 1, 1), cash, u"工资", 100);
        entry(make_date(2003, 1, 2), cash, u"工资", -30);
        entry(make_date(2003, 1, 3), bank, u"食物", -12.5);
        // An amount of 0 gives 医药 a row in the reports of all amounts and none in the income or
        // expense reports.
        entry(make_date(2003, 1, 4), cash, u"医药", 0);
        // A transfer between the two accounts. The report must skip it because other_account is
        // set; otherwise its -50 would show in the totals.
        journal_add_entry(store.journal, {.date = make_date(2003, 1, 5),
                                          .account = cash,
                                          .other_account = bank,
                                          .category = named(kTransferCategoryName),
                                          .amount = -50,
                                          .other_amount = 50,
                                          .kind = 3});
        // Skipped as a securities record; its -1000 would be plain to see in any total that
        // counted it.
        journal_add_securities_record(
            store.journal, {.date = make_date(2003, 1, 6), .account = shares, .amount = -1000});
        // These three entries separate the ranges: the first belongs to this month but not to
        // today, the other two to both.
        entry(other_day_this_month(today), cash, u"外出就餐", -20);
        entry(today, bank, u"工资", 300);
        entry(today, cash, u"食物", -7.5);
        shell.dispatch(command::kOpenHousehold);
        // As a tap on it in the account list leaves it, for the reports of one account.
        store.current_account = cash;
    }

    // The sign of the amount picks the kind, 2 for a negative one and 1 otherwise, so 0 is entered
    // with kind 1.
    void entry(const Date& date, Account* account, std::u16string_view category, double amount) {
        journal_add_entry(store.journal, {.date = date,
                                          .account = account,
                                          .category = named(category),
                                          .amount = amount,
                                          .kind = static_cast<uint16_t>(amount < 0 ? 2 : 1)});
    }
    Category* named(std::u16string_view name) {
        for (Category& category : store.categories) {
            if (category.name == name) return &category;
        }
        return nullptr;
    }
    ListView* list() {
        testing::finish_deferred_deletes();
        // Tests that open the report repeatedly leave lists of the same name behind until their
        // deferred deletes have run.
        return shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8808"));
    }
    // Returns the text as shown: second-level names keep their two leading spaces and sums have
    // two decimals.
    Rows rows() {
        const ListModel* model = list()->list_model();
        Rows result;
        for (int row = 0; row < model->rowCount(); ++row) {
            result.emplace_back(model->data(model->index(row, 0), Qt::DisplayRole).toString(),
                                model->data(model->index(row, 1), Qt::DisplayRole).toString());
        }
        return result;
    }
    std::vector<QString> names() {
        std::vector<QString> result;
        for (const auto& row : rows()) result.push_back(row.first);
        return result;
    }
    // Built from the shell state, not from what is painted, so the income and expense lines appear
    // here even for reports whose list covers them.
    std::vector<std::u16string> footer() {
        std::vector<std::u16string> texts;
        for (const SummaryLine& line : summary_lines(shell.state(), u""))
            texts.push_back(line.text);
        return texts;
    }
    void click_header(int column) { list()->notifications.column_clicked(column); }

    Account* cash = nullptr;
    Account* bank = nullptr;
    Account* shares = nullptr;
};

TEST_F(CategoryReportScreenTest, EachModeCountsItsEntriesAndTotals) {
    // For all accounts 工资 is 100 - 30 + 300 = 370 and 食物 is -12.5 - 7.5 = -20; incomes of 400 and
    // expenses of -70 leave 330. For cash alone the 300 and the -12.5 of the bank account drop
    // out. 食物 then moves to the last row, because its first counted entry is now the one of today.
    const struct {
        ReportMode mode;
        int height;
        Rows rows;
        std::vector<std::u16string> footer;
    } cases[] = {
        {ReportMode::all_accounts,
         180,
         {{"工资", "370.00"}, {"  食物", "-20.00"}, {"医药", "0.00"}, {"外出就餐", "-20.00"}},
         {u"总计:330.00", u"全部记录", u"收入总计:400.00", u"支出总计:-70.00"}},
        {ReportMode::current_account,
         180,
         {{"工资", "70.00"}, {"医药", "0.00"}, {"外出就餐", "-20.00"}, {"  食物", "-7.50"}},
         {u"总计:42.50", u"全部记录", u"收入总计:100.00", u"支出总计:-57.50"}},
        {ReportMode::income_all_accounts,
         240,
         {{"工资", "400.00"}},
         {u"总计:400.00", u"全部记录", u"收入总计:400.00", u"支出总计:0.00"}},
        {ReportMode::income_current_account,
         240,
         {{"工资", "100.00"}},
         {u"总计:100.00", u"全部记录", u"收入总计:100.00", u"支出总计:0.00"}},
        {ReportMode::expense_all_accounts,
         240,
         {{"工资", "-30.00"}, {"  食物", "-20.00"}, {"外出就餐", "-20.00"}},
         {u"总计:-70.00", u"全部记录", u"收入总计:0.00", u"支出总计:-70.00"}},
        {ReportMode::expense_current_account,
         240,
         {{"工资", "-30.00"}, {"外出就餐", "-20.00"}, {"  食物", "-7.50"}},
         {u"总计:-57.50", u"全部记录", u"收入总计:0.00", u"支出总计:-57.50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Set to values the report must not keep, so the checks below show that open resets both
        // the range and the sort direction.
        shell.state().list.range = ListRange::today;
        shell.state().list.sort_flipped = true;
        CategoryReportScreen::open(shell, store, c.mode);
        ASSERT_NE(list(), nullptr);
        EXPECT_EQ(shell.state().screen_kind, ScreenKind::category_report);
        EXPECT_EQ(shell.state().list.range, ListRange::all);
        EXPECT_FALSE(shell.state().list.sort_flipped);
        EXPECT_EQ(list()->geometry(), QRect(0, 0, 240, c.height));
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(footer(), c.footer);
    }
}

TEST_F(CategoryReportScreenTest, TheColumnsAreNamedAndPlaced) {
    CategoryReportScreen::open(shell, store, ReportMode::all_accounts);
    const ListModel* model = list()->list_model();
    ASSERT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("收 支 分 类"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("小 计"));
    EXPECT_EQ(list()->columnWidth(0), 158);
    EXPECT_EQ(list()->columnWidth(1), 80);
    // Tests the one flag instead of equality, since an alignment value can carry a vertical flag
    // as well.
    EXPECT_TRUE(model->data(model->index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignLeft);
    EXPECT_TRUE(model->data(model->index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight);
}

TEST_F(CategoryReportScreenTest, ARangeCommandRefillsTheReport) {
    CategoryReportScreen::open(shell, store, ReportMode::all_accounts);
    // Today leaves 300 and -7.5, which make 292.5. The month adds the -20 of 外出就餐 for 272.5 and
    // puts that category first, as its entry now comes before the others. Going back to all
    // records must give the opening report again.
    const struct {
        int command;
        ListRange range;
        Rows rows;
        std::vector<std::u16string> footer;
    } cases[] = {
        {command::kRangeToday,
         ListRange::today,
         {{"工资", "300.00"}, {"  食物", "-7.50"}},
         {u"总计:292.50", u"本日记录", u"收入总计:300.00", u"支出总计:-7.50"}},
        {command::kRangeThisMonth,
         ListRange::this_month,
         {{"外出就餐", "-20.00"}, {"工资", "300.00"}, {"  食物", "-7.50"}},
         {u"总计:272.50", u"本月记录", u"收入总计:300.00", u"支出总计:-27.50"}},
        {command::kRangeAll,
         ListRange::all,
         {{"工资", "370.00"}, {"  食物", "-20.00"}, {"医药", "0.00"}, {"外出就餐", "-20.00"}},
         {u"总计:330.00", u"全部记录", u"收入总计:400.00", u"支出总计:-70.00"}},
    };
    for (const auto& c : cases) {
        // The screen is not opened again: the command changes the range, and the refresh command
        // of the screen counts the journal anew.
        shell.dispatch(c.command);
        EXPECT_EQ(shell.state().list.range, c.range);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(footer(), c.footer);
    }
}

TEST_F(CategoryReportScreenTest, TheFirstClickOnEitherColumnSortsDescending) {
    // By sums, the first click gives 370, 0, -20, -20. The second is not a plain reversal, because
    // the two equal rows stay 食物 before 外出就餐 in both directions.
    const struct {
        int column;
        std::vector<QString> first_click;
        std::vector<QString> second_click;
    } cases[] = {
        // -20.00 and -20.00 compare equal and keep their order.
        {1, {"工资", "医药", "  食物", "外出就餐"}, {"  食物", "外出就餐", "医药", "工资"}},
        // By the names without their indentation: 食 U+98DF, 工 U+5DE5, 外 U+5916, 医 U+533B.
        {0, {"  食物", "工资", "外出就餐", "医药"}, {"医药", "外出就餐", "工资", "  食物"}},
    };
    for (const auto& c : cases) {
        // A fresh screen for each column, so that the rows start in journal order and the first
        // click is a first click again.
        CategoryReportScreen::open(shell, store, ReportMode::all_accounts);
        click_header(c.column);
        EXPECT_TRUE(shell.state().list.sort_flipped);
        EXPECT_EQ(names(), c.first_click);
        click_header(c.column);
        EXPECT_FALSE(shell.state().list.sort_flipped);
        EXPECT_EQ(names(), c.second_click);
    }
}

TEST_F(CategoryReportScreenTest, AnEmptyReportHasNoRowsAndZeroTotals) {
    // A filled report comes first and leaves its figures in the shell state, so the zeros below
    // prove that an empty one overwrites them.
    CategoryReportScreen::open(shell, store, ReportMode::all_accounts);
    store.current_account = add_account(store.accounts, {.name = u"信用卡", .kind = 3});
    CategoryReportScreen::open(shell, store, ReportMode::current_account);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(footer(), (std::vector<std::u16string>{u"总计:0.00", u"全部记录", u"收入总计:0.00",
                                                     u"支出总计:0.00"}));
}

TEST_F(CategoryReportScreenTest, ARecordWithoutACategoryShowsAnEmptyName) {
    // No category is named, so the entry carries a null one. It gets a row of its own and its 5
    // counts as income.
    journal_add_entry(store.journal,
                      {.date = make_date(2003, 2, 1), .account = cash, .amount = 5, .kind = 1});
    CategoryReportScreen::open(shell, store, ReportMode::income_current_account);
    EXPECT_EQ(rows(), (Rows{{"工资", "100.00"}, {"", "5.00"}}));
    click_header(0);
    // The empty name sorts below any other: last in descending order here, first after the second
    // click.
    EXPECT_EQ(names(), (std::vector<QString>{"工资", ""}));
    click_header(0);
    EXPECT_EQ(names(), (std::vector<QString>{"", "工资"}));
}

// The report neither opens a row on a tap nor offers a popup on a hold: the strict seam fails on
// any dialog or popup.
TEST_F(CategoryReportScreenTest, TapsAndHoldsDoNothing) {
    CategoryReportScreen::open(shell, store, ReportMode::all_accounts);
    // The middle of the first row, in viewport coordinates, for the raw mouse events below.
    const QPoint row = list()->visualRect(list()->list_model()->index(0, 0)).center();
    list()->tap_row(0);
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, row);
    // With holds switched off, the press must not even start the wait for one.
    EXPECT_FALSE(list()->hold_pending());
    // Lets the whole hold time pass while the button is down, so a hold that was pending after all
    // would fire here.
    advance_fake_clock(ListView::kHoldMilliseconds);
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, row);
    QTest::mousePress(list()->viewport(), Qt::RightButton, {}, row);
    EXPECT_TRUE(ui_seam::shown_popups().empty());
    EXPECT_TRUE(ui_seam::shown_dialogs().empty());
    EXPECT_FALSE(shell.state().list.item_held);
    // The generic commands mean nothing here.
    shell.dispatch(command::kNew);
    // The report registers a refresh command and nothing else, so new and delete must pass without
    // a dialog or a message.
    shell.dispatch(command::kDeleteRecord);
    EXPECT_TRUE(ui_seam::shown_messages().empty());
}

}  // namespace
}  // namespace pw
