/*
 * Drives the trade list through a running shell with commands, taps and header clicks, then
 * compares the rows, the footer and the stored records. The tests start from the three records
 * made in SetUp and open the report on account a, on today's records or on the whole journal. A
 * dialog's script is registered first, the tap that opens the dialog follows, and the checks after
 * the tap see the finished change. A change to a record must also reach the holding, the cash and
 * the data file.
 */
#include "securities_reports/trade_list_screen.h"

#include <QHeaderView>
#include <QTest>
#include <cmath>

#include "platform/device_dialog.h"
#include "resources/account_dialogs.h"
#include "resources/trade_dialogs.h"
#include "securities/securities_screen.h"
#include "securities_reports/profit_and_loss_screen.h"
#include "testing/report_screen_fixture.h"

namespace pw {
namespace {

using testing::retype;
constexpr int kList = TradeListScreen::kListId;

// Leaves the account with 600 units of 600000, 100 units of 000001 and four records, counting the
// opening funds dated 2003-1-5.
class TradeListTest : public testing::ReportScreenTest {
  protected:
    void SetUp() override {
        ReportScreenTest::SetUp();
        bought = trade(TradeDirection::buy, today(), u"600000", u"1000", u"10.00");
        sold = trade(TradeDirection::sell, today(), u"600000", u"400", u"11.00");
        // Entered last but dated a year earlier, so it shows whether a list goes by date or by
        // entry, and it falls outside the today and this-month ranges.
        old_purchase = trade(TradeDirection::buy, a_year_ago(), u"000001", u"100", u"8.00");
    }

    QString date_of(const Transaction* record) { return to_qstring(date_text(record->date)); }
    // A purchase is stored with a negative amount and a sale with a positive one, while the list
    // shows sizes, so the sign is dropped before the text is made.
    QString amount_of(const Transaction* record) {
        return to_qstring(money_text(std::fabs(record->other_amount)));
    }
    void tap(const Transaction* record) { list(kList)->tap_row(row_of(kList, record)); }

    Transaction* bought = nullptr;
    Transaction* sold = nullptr;
    Transaction* old_purchase = nullptr;
};

// A purchase and a sale show their sizes, and add to the total with their own signs.
TEST_F(TradeListTest, OpensOnTodaysRecordsWithTheCashTheyMoved) {
    open_report_of(a, command::kTradeList);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::trade_list);
    EXPECT_EQ(shell.window().menu_bar()->number(), 140);
    EXPECT_TRUE(checked(command::kRangeToday));
    EXPECT_EQ(list(kList)->geometry(), QRect(0, 0, 240, 240));
    EXPECT_EQ(headers(kList), (Texts{"日 期", "代 码", "活 动", "金 额"}));
    ASSERT_EQ(list(kList)->list_model()->rowCount(), 2);
    EXPECT_EQ(row_texts(kList, 0), (Texts{date_of(bought), "600000", "买入股票", "10056.00"}));
    EXPECT_EQ(row_texts(kList, 1), (Texts{date_of(sold), "600000", "卖出股票", amount_of(sold)}));
    // The purchase took 10,000 plus 56 in charges and the sale brought in at most 4,400, so the
    // sum is negative; the assertion makes sure of that before the footer's red is checked.
    const double total = -10056.0 + sold->other_amount;
    ASSERT_LT(total, 0.0);
    const auto lines = footer();
    EXPECT_EQ(lines[0].text, u"现金余额:" + money_text(total));
    EXPECT_EQ(lines[0].colour, LineColour::red);
    EXPECT_EQ(lines[1].text, u"本日记录");
    EXPECT_EQ(lines[1].colour, LineColour::blue);
}

// Whatever range the last list showed, the trade list opens on today's.
TEST_F(TradeListTest, RangeCommandsRefillAndMoveTheCheckMark) {
    open_report_of(a, command::kTradeList);
    choose(command::kRangeAll);
    EXPECT_TRUE(checked(command::kRangeAll));
    EXPECT_FALSE(checked(command::kRangeToday));
    EXPECT_EQ(column_texts(kList, 2), (Texts{"开户资金", "买入股票", "买入股票", "卖出股票"}))
        << "journal order: by year, then as entered";
    // With the opening funds in the list, the amounts of all the records add up to the account's
    // balance.
    EXPECT_EQ(footer()[0].text, u"现金余额:" + money_text(store.current_account->balance));
    EXPECT_EQ(footer()[1].text, u"全部记录");

    choose(command::kRangeThisMonth);
    EXPECT_TRUE(checked(command::kRangeThisMonth));
    EXPECT_FALSE(checked(command::kRangeAll));
    EXPECT_EQ(column_texts(kList, 2), (Texts{"买入股票", "卖出股票"}));
    EXPECT_EQ(footer()[1].text, u"本月记录");

    choose(command::kRangeAll);
    choose(command::kReportsBack);
    choose(command::kTradeList);
    EXPECT_EQ(shell.state().list.range, ListRange::today);
    EXPECT_TRUE(checked(command::kRangeToday));
    EXPECT_EQ(list(kList)->list_model()->rowCount(), 2);
}

// One flag serves all the columns, and each click flips it. Starting from false, the clicks on
// columns 3, 2, 0 and 1 set it to true, false, true and false, so amounts and dates are checked
// falling and codes rising.
TEST_F(TradeListTest, EachHeaderClickFlipsTheDirectionAndTheActivityColumnKeepsNoOrder) {
    open_report_of(a, command::kTradeList);
    choose(command::kRangeAll);
    shell.state().list.sort_flipped = false;
    auto* header = list(kList)->horizontalHeader();
    const auto click = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, 5));
    };
    click(3);
    EXPECT_TRUE(shell.state().list.sort_flipped);
    EXPECT_EQ(column_texts(kList, 3),
              (Texts{"50000.00", "10056.00", amount_of(sold), amount_of(old_purchase)}))
        << "largest first while the flag is set";
    click(2);
    EXPECT_FALSE(shell.state().list.sort_flipped);
    click(0);
    EXPECT_TRUE(shell.state().list.sort_flipped);
    EXPECT_EQ(column_texts(kList, 0),
              (Texts{date_of(bought), date_of(sold), date_of(old_purchase), "2003-1-5"}))
        << "latest first";
    click(1);
    EXPECT_FALSE(shell.state().list.sort_flipped);
    EXPECT_EQ(column_texts(kList, 1), (Texts{"", "000001", "600000", "600000"}))
        << "codes by their units, rising";
    EXPECT_EQ(row_of(kList, bought), 2) << "equal codes keep their order";
}

// A sale's units are typed as a positive size but stored negative: 100 typed over 400 becomes
// -100, and the holding goes from 1,000 - 400 = 600 to 1,000 - 100 = 900.
TEST_F(TradeListTest, ChangingASalesQuantityUpdatesTheHoldingAndTheTotal) {
    open_report_of(a, command::kTradeList);
    ui_seam::script_dialog(131, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.text(buy_sell_dialog::kQuantity), "400");
        EXPECT_TRUE(dialog.is_shown(trade_dialog::kDelete));
        retype(dialog, buy_sell_dialog::kQuantity, "100");
        dialog.focus(buy_sell_dialog::kAmountTotal);  // the totals follow the new quantity
        dialog.press(kIdOk);
    });
    tap(sold);
    EXPECT_EQ(sold->quantity, -100);
    EXPECT_EQ(shell.holdings().find(a, u"600000")->quantity, 900);
    EXPECT_EQ(shell.state().chosen.record, sold);
    EXPECT_EQ(row_texts(kList, 1)[3], amount_of(sold));
    EXPECT_EQ(footer()[0].text, u"现金余额:" + money_text(-10056.0 + sold->other_amount));
    EXPECT_LT(sold->other_amount, 1100.0);
    EXPECT_TRUE(saved_to_disk());
}

// Bonus shares came after the sale: confirmed again unchanged, the sale keeps the profit it made
// against the 1,000 units it was sold from, in every report.
TEST_F(TradeListTest, ASaleConfirmedAgainUnchangedKeepsItsProfit) {
    // Taken as text before the bonus shares arrive: the sale's cash less its part of the cost,
    // 10,056.00 * 400 / 1,000 = 4,022.40. With the bonus the account holds 900 units, but the cost
    // must still be shared over the 1,000 held at the sale.
    const std::u16string profit = money_text(sold->realized);
    ASSERT_EQ(profit, money_text(sold->other_amount - 10056.00 * 400 / 1000));
    record({.date = today(),
            .code = u"600000",
            .quantity = 300,
            .kind = securities_kind::bonus_shares});
    open_report_of(a, command::kTradeList);
    ui_seam::script_dialog(131, [](DeviceDialog& dialog) { dialog.press(kIdOk); });
    tap(sold);
    EXPECT_EQ(money_text(sold->realized), profit);
    ASSERT_EQ(shell.holdings().realized_profits().size(), 1u);
    EXPECT_EQ(money_text(shell.holdings().realized_profits()[0].profit), profit);
    choose(command::kReportsBack);
    choose(command::kProfitAndLoss);
    EXPECT_EQ(cell(ProfitAndLossScreen::kListId, row_of(ProfitAndLossScreen::kListId, sold), 3),
              to_qstring(profit));
    EXPECT_TRUE(saved_to_disk());
}

// The purchase's cash comes back at once; its units leave the holding when the holdings are
// rebuilt after the dialog.
TEST_F(TradeListTest, DeletingAPurchaseGivesItsCashBackAndTakesItsUnits) {
    open_report_of(a, command::kTradeList);
    choose(command::kRangeAll);
    const double before = a->balance;
    // Read before the tap, because the record is gone once its deletion is confirmed; the sign is
    // turned since a purchase's amount is negative.
    const double cost = -old_purchase->other_amount;
    ASSERT_EQ(shell.holdings().find(a, u"000001")->quantity, 100);
    ui_seam::script_dialog(131, [](DeviceDialog& dialog) {
        // The question comes up while the delete button is being pressed, so its answer has to be
        // registered first.
        ui_seam::script_message(u"确实要删除此交易记录吗？", MessageAnswer::ok);
        dialog.press(trade_dialog::kDelete);
    });
    tap(old_purchase);
    EXPECT_DOUBLE_EQ(a->balance, before + cost);
    const Holding* holding = shell.holdings().find(a, u"000001");
    EXPECT_TRUE(holding == nullptr || holding->quantity == 0);
    EXPECT_EQ(shell.state().chosen.record, nullptr);
    EXPECT_EQ(column_texts(kList, 2), (Texts{"开户资金", "买入股票", "卖出股票"}));
    EXPECT_EQ(footer()[0].text, u"现金余额:" + money_text(a->balance));
    EXPECT_TRUE(saved_to_disk());
}

// The 1 typed into the quantity must be dropped with the dialog: the sale stays at -400 and the
// holding at 1,000 - 400 = 600.
TEST_F(TradeListTest, CancellingTheChangeLeavesTheRecordAndTheHolding) {
    open_report_of(a, command::kTradeList);
    ui_seam::script_dialog(131, [](DeviceDialog& dialog) {
        retype(dialog, buy_sell_dialog::kQuantity, "1");
        dialog.press(kIdCancel);
    });
    tap(sold);
    EXPECT_EQ(sold->quantity, -400);
    EXPECT_EQ(shell.holdings().find(a, u"600000")->quantity, 600);
    EXPECT_EQ(list(kList)->list_model()->rowCount(), 2);
}

// Row 0 of the full range is the opening funds record, and a tap on it opens dialog 112, where the
// trades open dialog 131.
TEST_F(TradeListTest, TheOpeningFundsOpenTheAccountDialog) {
    open_report_of(a, command::kTradeList);
    choose(command::kRangeAll);
    ui_seam::script_dialog(112, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.text(account_dialog::kName), "甲");
        dialog.press(kIdCancel);
    });
    list(kList)->tap_row(0);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::trade_list);
    EXPECT_EQ(column_texts(kList, 2), (Texts{"开户资金", "买入股票", "买入股票", "卖出股票"}))
        << "refilled in the range it showed";
}

// Every dialog must be scripted: one opened by the tap would fail the test.
TEST_F(TradeListTest, ATapBelowTheRowsOpensNothing) {
    open_report_of(a, command::kTradeList);
    QWidget* rows = list(kList)->viewport();
    const QPoint below(100, rows->height() - 5);
    // Two rows leave the foot of the list empty; if they reached it, the click would hit a record
    // and the test would prove nothing.
    ASSERT_EQ(list(kList)->indexAt(below).row(), -1);
    QTest::mouseClick(rows, Qt::LeftButton, {}, below);
    EXPECT_EQ(shell.state().chosen.record, nullptr);
    EXPECT_TRUE(ui_seam::shown_dialogs().empty());
}

// Selecting a row chooses its record without opening a dialog. Going back must clear that choice,
// show menu 141 in place of 140 and leave no trade list behind.
TEST_F(TradeListTest, BackShowsTheAccountsScreenWithNoRecordChosen) {
    open_report_of(a, command::kTradeList);
    list(kList)->select_row(0);
    ASSERT_EQ(shell.state().chosen.record, bought);
    choose(command::kReportsBack);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::securities_account);
    EXPECT_EQ(shell.window().menu_bar()->number(), 141);
    EXPECT_EQ(shell.state().chosen.record, nullptr);
    EXPECT_NE(list(SecuritiesScreen::kListId), nullptr);
    EXPECT_EQ(list(kList), nullptr);
}

}  // namespace
}  // namespace pw
