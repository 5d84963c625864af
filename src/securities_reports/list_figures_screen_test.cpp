#include "securities/securities_screen.h"
#include "securities_reports/profit_and_loss_screen.h"
#include "securities_reports/trade_list_screen.h"
#include "testing/list_cells.h"
#include "testing/report_screen_fixture.h"

namespace pw {
namespace {

// A household's widest trading: a fund's worth of a dear share bought and sold at a loss, a
// large holding, and enough small trades that every list has a scroll bar.
class SecuritiesFiguresTest : public testing::ReportScreenTest {
  protected:
    void SetUp() override {
        ReportScreenTest::SetUp();
        add_closing_price(store.closing_prices, u"600519", u"贵州茅台", 1999.99);
        rich = open_account(u"丙", u"999999999");
        trade(TradeDirection::buy, today(), u"600519", u"10000", u"1999.99", rich);
        trade(TradeDirection::sell, today(), u"600519", u"10000", u"1500.00", rich);
        trade(TradeDirection::buy, today(), u"000001", u"5000000", u"19.99", rich);
        for (int i = 0; i < 15; ++i)
            trade(TradeDirection::buy, today(), u"600000", u"100", u"12.00", rich);
    }

    void expect_whole(int list_id) {
        SCOPED_TRACE(list_id);
        EXPECT_EQ(testing::cut_cells(*list(list_id)), std::vector<std::string>{});
    }

    Account* rich = nullptr;
};

TEST_F(SecuritiesFiguresTest, EverySecuritiesListShowsItsFiguresWhole) {
    open_screen_of(rich);
    expect_whole(SecuritiesScreen::kListId);
    choose(command::kTradeList);
    expect_whole(TradeListScreen::kListId);
    choose(command::kReportsBack);
    choose(command::kProfitAndLoss);
    expect_whole(ProfitAndLossScreen::kListId);
}

}  // namespace
}  // namespace pw
