/*
 * Drives the profit-and-loss screen through the shell's commands and checks its rows, sums, icons,
 * sorting and trade detail. The fixture books a small journal with today's trades, a cash deposit
 * and purchases a year old, so that each filter has something to drop. Tests reach the screen from
 * the menu or by the stock query, and dialogs are answered by scripts queued before the command or
 * tap that opens them. Rows are compared by record address, which shows that the list holds the
 * journal's own records.
 */
#include "securities_reports/profit_and_loss_screen.h"

#include <QHeaderView>
#include <QTest>
#include <vector>

#include "platform/device_dialog.h"
#include "platform/input_panel.h"
#include "resources/report_dialogs.h"
#include "securities/securities_screen.h"
#include "securities_reports/trade_list_screen.h"
#include "testing/report_screen_fixture.h"

namespace pw {
namespace {

using testing::retype;
constexpr int kList = ProfitAndLossScreen::kListId;

// Account a, the fixture's own, holds these trades unless a test names another.
class ProfitAndLossTest : public testing::ReportScreenTest {
  protected:
    void SetUp() override {
        ReportScreenTest::SetUp();
        // The sale at 9.50 comes after a purchase at 10.00, so it realises a loss, which the
        // colour and sorting tests need.
        bought = trade(TradeDirection::buy, today(), u"600000", u"1000", u"10.00");
        sold = trade(TradeDirection::sell, today(), u"600000", u"400", u"9.50");
        dividend = record({.date = today(),
                           .other_amount = 120.0,
                           .code = u"600000",
                           .kind = securities_kind::dividend});
        // Dated today and in the same account, so its kind alone keeps it out of the list.
        record({.date = today(), .other_amount = 3000.0, .kind = securities_kind::funds_in});
        // Booked after today's trades but expected ahead of them when all dates show, since the
        // journal keeps its records by date.
        old_purchase = trade(TradeDirection::buy, a_year_ago(), u"600000", u"200", u"8.00");
        // A second stock of the same age, which a query for 600000 must leave out even on all
        // dates.
        trade(TradeDirection::buy, a_year_ago(), u"000001", u"300", u"8.00");
    }

    QString date_of(const Transaction* record) { return to_qstring(date_text(record->date)); }
    // Follows the order on screen, so it also serves to check sorting.
    std::vector<const void*> rows() {
        std::vector<const void*> shown;
        const ListModel* model = list(kList)->list_model();
        for (int r = 0; r < model->rowCount(); ++r) shown.push_back(model->record(r));
        return shown;
    }
    // The lines come as traded value, range, fees, quantity, dividends and profit, and tests pick
    // single lines by that position.
    std::vector<std::u16string> footer_texts() {
        std::vector<std::u16string> texts;
        for (const SummaryLine& line : footer()) texts.push_back(line.text);
        return texts;
    }
    // "个股查询" answered with `code`.
    void query(const QString& code) {
        // Queued before the command because the dialog opens and is answered while the command
        // runs.
        ui_seam::script_dialog(169, [code](DeviceDialog& dialog) {
            retype(dialog, stock_query_dialog::kCode, code);
            dialog.press(kIdOk);
        });
        choose(command::kStockQuery);
    }

    Transaction* bought = nullptr;
    Transaction* sold = nullptr;
    Transaction* dividend = nullptr;
    Transaction* old_purchase = nullptr;
};

// Today's purchase, sale at a loss and dividend; the cash paid in today is not a trade.
TEST_F(ProfitAndLossTest, FromTheMenuListsTodaysTradesWithTheirSums) {
    open_report_of(a, command::kTradeList);
    // Back from the report the holdings list is on screen, the one whose header is clicked next.
    choose(command::kReportsBack);
    // A header click on the holdings leaves the flag set; the report starts unflipped all the same.
    auto* header = list(SecuritiesScreen::kListId)->horizontalHeader();
    // Five pixels into the first column, clear of the border where a press would start a resize.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, 5));
    // Makes sure the flag really was set, or the later check that opening clears it would prove
    // nothing.
    ASSERT_TRUE(shell.state().list.sort_flipped);
    choose(command::kProfitAndLoss);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::profit_and_loss);
    EXPECT_EQ(shell.window().menu_bar()->number(), 140);
    EXPECT_FALSE(shell.state().list.sort_flipped);
    EXPECT_EQ(list(kList)->geometry(), QRect(0, 0, 240, 180));
    EXPECT_EQ(headers(kList), (Texts{"日 期", "代 码", "价 格", "盈 亏"}));
    EXPECT_EQ(rows(), (std::vector<const void*>{bought, sold, dividend}));
    EXPECT_EQ(row_texts(kList, 0), (Texts{date_of(bought), "600000", "10.00", "0.00"}));
    // A guard for the last line of the test: the profit line is red here for a loss.
    ASSERT_LT(sold->realized, 0.0);
    EXPECT_EQ(row_texts(kList, 1),
              (Texts{date_of(sold), "600000", "9.50", to_qstring(money_text(sold->realized))}));
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(list(kList)->list_model()->index(r, 0).data(Qt::DecorationRole).isNull());
    }

    // The purchase moved 1000 times 10.00 plus 56 in fees. The sale counts with its booked amount
    // and the dividend with its 120, while the 3000 paid in is left out.
    const double traded = 10056.0 + sold->other_amount + 120.0;
    const double fees = bought->fees + sold->fees;
    // The quantity of 1400 is 1000 bought and 400 sold; the dividend carries no units.
    EXPECT_EQ(footer_texts(), (std::vector<std::u16string>{
                                  u"成交金额:" + money_text(traded), u"本日记录",
                                  u"本期费用:" + money_text(fees), u"交易数量:1400",
                                  u"本期红利:120.00", u"本期盈亏:" + money_text(sold->realized)}));
    EXPECT_EQ(footer()[5].colour, LineColour::red);
}

TEST_F(ProfitAndLossTest, EachKindHasItsOwnIcon) {
    // Adds the three kinds missing from the fixture's purchase, sale and dividend, which makes the
    // six rows asserted below. They are booked before the screen opens, so its first fill finds
    // them.
    record({.date = today(),
            .code = u"600000",
            .quantity = 100,
            .kind = securities_kind::rights_issue});
    record({.date = today(),
            .code = u"600000",
            .quantity = 100,
            .kind = securities_kind::bonus_shares});
    record(
        {.date = today(), .code = u"600000", .quantity = 100, .kind = securities_kind::new_issue});
    open_report_of(a, command::kProfitAndLoss);
    ASSERT_EQ(list(kList)->list_model()->rowCount(), 6);
    std::vector<QImage> pictures;
    for (int r = 0; r < 6; ++r) {
        const auto icon =
            list(kList)->list_model()->index(r, 0).data(Qt::DecorationRole).value<QIcon>();
        // Icons have no comparison of their own, so each is drawn at the same size and compared as
        // an image.
        pictures.push_back(icon.pixmap(16, 16).toImage());
        ASSERT_FALSE(pictures.back().isNull()) << r;
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Starting after i compares each pair once and no picture with itself.
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << j;
    }
}

TEST_F(ProfitAndLossTest, TheQueryListsTheCodesTradesOfAllDatesAndKeepsToIt) {
    open_report_of(a, command::kTradeList);
    choose(command::kReportsBack);
    query("600000");
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::profit_and_loss);
    // The query also leaves the holding it found as the chosen one.
    EXPECT_EQ(shell.state().chosen.holding, shell.holdings().find(a, u"600000"));
    EXPECT_EQ(rows(), (std::vector<const void*>{old_purchase, bought, sold, dividend}));
    EXPECT_EQ(footer()[1].text, u"全部记录");
    EXPECT_TRUE(checked(command::kRangeToday)) << "as the menu bar comes";

    // Drops the purchase of a year ago but keeps to the code, and going back to all dates must not
    // bring in 000001.
    choose(command::kRangeThisMonth);
    EXPECT_EQ(rows(), (std::vector<const void*>{bought, sold, dividend}));
    choose(command::kRangeAll);
    EXPECT_EQ(rows(), (std::vector<const void*>{old_purchase, bought, sold, dividend}))
        << "000001 stays out";

    choose(command::kReportsBack);
    // Opened from the menu the screen is built anew with no code and on today's range, so
    // old_purchase is gone as well.
    choose(command::kProfitAndLoss);
    EXPECT_EQ(rows(), (std::vector<const void*>{bought, sold, dividend})) << "the filter is gone";
}

TEST_F(ProfitAndLossTest, ACodeHeldOnlyByAnotherAccountGivesAnEmptyList) {
    add_closing_price(store.closing_prices, u"600036", u"招商银行", 9.00);
    // Booked to account b, while the report is opened for a.
    trade(TradeDirection::buy, today(), u"600036", u"100", u"9.00", b);
    open_report_of(a, command::kTradeList);
    choose(command::kReportsBack);
    query("600036");
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::profit_and_loss);
    // The query finds a holding in any account, but the list keeps to the current one. The screen
    // therefore opens with b's holding chosen and no rows.
    EXPECT_EQ(shell.state().chosen.holding->account, b);
    EXPECT_TRUE(rows().empty());
    // The sums are still written for an empty list, so no figure of an earlier screen remains.
    EXPECT_EQ(footer_texts()[0], u"成交金额:0.00");
}

TEST_F(ProfitAndLossTest, TheQueryRefusesAnEmptyCodeAndFindsNoSpaces) {
    open_report_of(a, command::kTradeList);
    choose(command::kReportsBack);
    ui_seam::script_dialog(169, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.focused_id(), stock_query_dialog::kCode);
        EXPECT_TRUE(input_panel_on());
        // The expected message is announced before the button is pressed, since it appears during
        // the press.
        ui_seam::script_message(u"请输入您想查看的股票代码!");
        dialog.press(kIdOk);
        EXPECT_FALSE(dialog.ended());
        EXPECT_EQ(dialog.focused_id(), stock_query_dialog::kCode);
        // Three spaces are not an empty code: they pass the first check and fail in the search,
        // which gives the other message. Both refusals keep the dialog open with the focus on the
        // code.
        retype(dialog, stock_query_dialog::kCode, "   ");
        ui_seam::script_message(u"没有找到您想查找的记录！");
        dialog.press(kIdOk);
        EXPECT_FALSE(dialog.ended());
        EXPECT_EQ(dialog.focused_id(), stock_query_dialog::kCode);
        dialog.press(kIdCancel);
    });
    // Set beforehand so that the null check below shows the command clearing an earlier choice,
    // even though the query is then cancelled.
    shell.state().chosen.record = bought;
    choose(command::kStockQuery);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::securities_account) << "the screen stays";
    EXPECT_EQ(shell.window().menu_bar()->number(), 141);
    EXPECT_EQ(shell.state().chosen.record, nullptr);
    EXPECT_EQ(shell.state().chosen.holding, nullptr);
    EXPECT_FALSE(input_panel_on());
    const auto& shown = ui_seam::shown_messages();
    // One message for each refused press, and none for cancelling.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].message.caption, u"提醒");
    EXPECT_EQ(shown[0].message.icon, MessageIcon::warning);
}

// The detail only shows: a date picked in it changes nothing.
TEST_F(ProfitAndLossTest, ATapShowsTheTradesDetail) {
    open_report_of(a, command::kProfitAndLoss);
    // A copy, since the pointer would show any change the dialog made to the record itself.
    const Transaction before = *sold;
    ui_seam::script_dialog(168, [&](DeviceDialog& dialog) {
        using namespace trade_detail_dialog;
        EXPECT_EQ(dialog.caption(), "交易详情");
        EXPECT_EQ(dialog.date(kDate), make_date(today().year, today().month, today().day));
        EXPECT_EQ(dialog.text(kActivity), "卖出股票");
        EXPECT_EQ(dialog.text(kCode), "600000");
        EXPECT_EQ(dialog.text(kName), "浦发银行");
        EXPECT_EQ(dialog.text(kQuantity), "400");
        EXPECT_EQ(dialog.text(kPrice), "9.50");
        EXPECT_EQ(dialog.text(kFees), to_qstring(money_text(sold->fees)));
        EXPECT_EQ(dialog.text(kAmount), to_qstring(money_text(sold->other_amount)));
        EXPECT_EQ(dialog.text(kProfit), to_qstring(money_text(sold->realized)));
        // Picks another date and confirms, the way an edit would be made if the dialog stored
        // anything.
        dialog.set_date(kDate, make_date(2001, 1, 1));
        dialog.press(kIdOk);
    });
    // Row 1 is the sale: the list starts unsorted, in journal order after the purchase.
    list(kList)->tap_row(1);
    EXPECT_EQ(shell.state().chosen.record, sold);
    EXPECT_EQ(sold->date, before.date);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::profit_and_loss);
}

TEST_F(ProfitAndLossTest, AHeaderClickSortsInTheFlippedDirection) {
    open_report_of(a, command::kProfitAndLoss);
    auto* header = list(kList)->horizontalHeader();
    // Column 3 is the realised profit. The screen opens unflipped, so this first click already
    // sorts in the flipped direction, from the highest down.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(3) + 5, 5));
    EXPECT_TRUE(shell.state().list.sort_flipped);
    // The purchase and the dividend both stand at 0.00 and keep their journal order, with the
    // sale's negative figure below them.
    EXPECT_EQ(rows(), (std::vector<const void*>{bought, dividend, sold})) << "the loss last";
}

}  // namespace
}  // namespace pw
