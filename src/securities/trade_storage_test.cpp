#include "securities/trade_storage.h"

#include <gtest/gtest.h>

#include "securities/securities_fixture.h"

namespace pw {
namespace {

class TradeStorageTest : public testing::SecuritiesBook {};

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
