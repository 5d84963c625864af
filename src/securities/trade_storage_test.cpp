#include "securities/trade_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "securities/account_figures.h"
#include "securities_reports/trade_detail.h"
#include "testing/securities_fixture.h"

namespace pw {
namespace {

class TradeStorageTest : public testing::SecuritiesBook {
  protected:
    Transaction* bonus_shares(const std::u16string& code, const std::u16string& quantity) {
        return store_new(check_bonus_shares(
            context(), {.date = make_date(2003, 7, 1), .code = code, .quantity = quantity}));
    }

    // A sale opened from the trade list and confirmed with what its dialog shows, as the trade
    // list does it: suspended, checked, stored in place, then the holdings rebuilt.
    void confirm_again(Transaction* sale) {
        suspend_for_change(holdings, store, *sale);
        const BuySellInput shown{.date = sale->date,
                                 .code = sale->code,
                                 .price = money(sale->price),
                                 .quantity = count_text(-sale->quantity),
                                 .amount_total = money(sale->other_amount),
                                 .commission = money(sale->commission),
                                 .fees = money(sale->fees)};
        const TradeCheck check = check_buy_sell(context(), TradeDirection::sell, shown);
        ASSERT_TRUE(std::holds_alternative<SecuritiesValues>(check));
        store_securities_record(store, holdings, std::get<SecuritiesValues>(check), sale);
        rebuild_holdings(holdings, store);
    }
};

// The moving-average profit of every sale of the account, worked out here on its own from the
// journal in order: what every report must show for it.
std::map<const Transaction*, double> profits_from_scratch(const Journal& journal,
                                                          const Account& account) {
    struct Position {
        double quantity = 0.0;
        double cost = 0.0;
    };
    std::map<std::u16string, Position> positions;
    std::map<const Transaction*, double> profits;
    for (const Transaction& record : journal) {
        if (record.account != &account || record.code.empty()) continue;
        Position& position = positions[record.code];
        if (record.kind == securities_kind::sell ||
            record.kind == securities_kind::securities_out) {
            const double units = -record.quantity;
            const double cost_out = position.cost * units / position.quantity;
            if (record.kind == securities_kind::sell)
                profits[&record] = record.other_amount - cost_out;
            position.cost -= cost_out;
            position.quantity -= units;
        } else if (record.kind != securities_kind::dividend) {
            position.quantity += record.quantity;
            position.cost += std::fabs(record.other_amount);
        }
    }
    return profits;
}

TEST_F(TradeStorageTest, ASaleUnderChangeIsMeasuredWithoutItself) {
    buy(u"600000", u"1000", u"10.00");
    Transaction* sale = sell(u"600000", u"1000", u"12.00");
    const BuySellInput again{
        .date = make_date(2003, 6, 2), .code = u"600000", .price = u"12.50", .quantity = u"1000"};
    // Not suspended, the holding is empty and the same sale is refused.
    EXPECT_TRUE(std::holds_alternative<TradeRefusal>(
        check_buy_sell(context(), TradeDirection::sell, again)));

    suspend_for_change(holdings, store, *sale);
    EXPECT_EQ(holding_of(u"600000").quantity, 1000);
    const TradeCheck check = check_buy_sell(context(), TradeDirection::sell, again);
    ASSERT_TRUE(std::holds_alternative<SecuritiesValues>(check));
    const uint32_t id = sale->id;
    EXPECT_EQ(store_securities_record(store, holdings, std::get<SecuritiesValues>(check), sale),
              sale);
    EXPECT_EQ(sale->id, id);
    EXPECT_EQ(sale->price, 12.50);
    EXPECT_EQ(store.journal.size(), 2u) << "changed in place, not added";
    EXPECT_EQ(money(account->balance), money(-10056.00 + sale->other_amount));
}

// Buy 1,000 at 10.00, sell 400 at 12.00 (750.20), then 送股 300: the sale confirmed again from the
// trade list once took its profit against the 1,300 units after the bonus shares (1,678.45).
TEST_F(TradeStorageTest, ASaleConfirmedAgainKeepsItsProfitAgainstTheHoldingBeforeIt) {
    buy(u"600000", u"1000", u"10.00");
    Transaction* sale = sell(u"600000", u"400", u"12.00");
    EXPECT_EQ(money(sale->realized), u"750.20");
    bonus_shares(u"600000", u"300");
    confirm_again(sale);
    EXPECT_EQ(money(sale->realized), u"750.20");
    ASSERT_EQ(holdings.realized_profits().size(), 1u);
    EXPECT_EQ(money(holdings.realized_profits()[0].profit), u"750.20");
}

// Every report of a sale's profit (the stored figure the profit-and-loss list and the trade detail
// show, the rebuilt list the account details and the export sum) agrees with a computation from
// scratch, after sales were confirmed again behind later records.
TEST_F(TradeStorageTest, EveryReportOfASalesProfitAgreesWithTheJournal) {
    const Date later = make_date(2003, 8, 1);
    buy(u"600000", u"1000", u"10.00");
    buy(u"000001", u"500", u"8.00");
    Transaction* first = sell(u"600000", u"400", u"12.00");
    bonus_shares(u"600000", u"300");
    store_new(
        check_issue(context(), IssueKind::rights_issue,
                    {.date = later, .code = u"600000", .price = u"5.00", .quantity = u"100"}));
    Transaction* second = sell(u"000001", u"200", u"9.00");
    store_new(check_share_transfer(
        context(), TransferDirection::out,
        {.date = later, .code = u"600000", .quantity = u"100", .cost_amount = u"0"}));
    buy(u"600000", u"500", u"11.00");
    Transaction* third = sell(u"600000", u"700", u"11.50");
    Transaction* fourth = sell(u"000001", u"300", u"7.50");
    for (Transaction* sale : {first, third, second}) confirm_again(sale);

    const std::map<const Transaction*, double> expected =
        profits_from_scratch(store.journal, *account);
    ASSERT_EQ(expected.size(), 4u);
    // The two ways of taking the cost out differ in the last bits only.
    constexpr double kSameFigure = 1e-6;
    double total = 0.0;
    for (const Transaction* sale : {first, second, third, fourth}) {
        const double profit = expected.at(sale);
        SCOPED_TRACE(to_utf8(sale->code) + " " + to_utf8(count_text(sale->quantity)));
        EXPECT_NEAR(sale->realized, profit, kSameFigure) << "profit-and-loss list";
        EXPECT_NEAR(trade_detail(*sale, store.closing_prices).profit, profit, kSameFigure)
            << "trade detail";
        const auto rebuilt =
            std::find_if(holdings.realized_profits().begin(), holdings.realized_profits().end(),
                         [sale](const RealizedProfit& made) { return made.sale == sale; });
        ASSERT_NE(rebuilt, holdings.realized_profits().end());
        EXPECT_NEAR(rebuilt->profit, profit, kSameFigure) << "account details and export";
        total += profit;
    }
    EXPECT_NEAR(account_figures(store.journal, holdings, *account).accumulated_profit, total,
                kSameFigure);
}

TEST_F(TradeStorageTest, ACancelledChangePutsTheSuspendedRecordBack) {
    buy(u"600000", u"1000", u"10.00");
    Transaction* transfer_out = store_new(
        check_share_transfer(context(), TransferDirection::out,
                             {.code = u"600000", .quantity = u"300", .cost_amount = u"0"}));
    suspend_for_change(holdings, store, *transfer_out);
    EXPECT_EQ(holding_of(u"600000").quantity, 1000);
    resume_after_cancel(holdings, store, *transfer_out);
    EXPECT_EQ(holding_of(u"600000").quantity, 700);
}

TEST_F(TradeStorageTest, OtherKindsAreNotSuspended) {
    Transaction* purchase = buy(u"600000", u"1000", u"10.00");
    suspend_for_change(holdings, store, *purchase);
    EXPECT_EQ(holding_of(u"600000").quantity, 1000);
}

TEST_F(TradeStorageTest, DeletingAPurchaseRestoresTheCashAndTheHolding) {
    buy(u"600000", u"100", u"10.00");
    Transaction* second = buy(u"600000", u"1000", u"10.00");
    EXPECT_EQ(money(account->balance), u"-11069.00");
    journal_remove(store.journal, second);
    EXPECT_EQ(money(account->balance), u"-1013.00");
    rebuild_holdings(holdings, store);
    EXPECT_EQ(holding_of(u"600000").quantity, 100);
}

}  // namespace
}  // namespace pw
