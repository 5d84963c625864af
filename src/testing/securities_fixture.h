/*
 * Gives each securities test a fresh book and short ways to trade in it. buy and sell put a trade
 * through check_buy_sell and hand the outcome to store_new, which stores accepted values and turns
 * a refusal into a test failure. All of them share one store and one set of holdings, so the
 * trades of a test build on each other.
 */
#pragma once

#include <gtest/gtest.h>

#include "accounts/accounts.h"
#include "common/number_text.h"
#include "common/text_encoding.h"
#include "securities/fee_schedules.h"
#include "securities/trade_checks.h"
#include "securities/trade_storage.h"

namespace pw::testing {

// A securities book with the default fee schedules, a few priced codes and three accounts:
// two of kind 4 and a Shenzhen B-share account.
class SecuritiesBook : public ::testing::Test {
  protected:
    void SetUp() override {
        create_original_fee_schedules(store.fee_schedules);
        add_closing_price(store.closing_prices, u"600000", u"浦发银行", 12.00);
        add_closing_price(store.closing_prices, u"000001", u"深发展", 8.00);
        add_closing_price(store.closing_prices, u"010107", u"国债", 99.00);
        add_closing_price(store.closing_prices, u"125002", u"深债", 100.00);
        add_closing_price(store.closing_prices, u"200002", u"万科B", 5.00);
        account = add_account(store.accounts, {.name = u"A股", .kind = 4});
        other = add_account(store.accounts, {.name = u"A股二", .kind = 4});
        b_shares = add_account(store.accounts, {.name = u"深B", .kind = 5});
    }

    // Without an account the trade goes to `account`, as it does in buy, sell and holding_of.
    TradeContext context(Account* on = nullptr) {
        return {store.closing_prices, store.fee_schedules, holdings, on ? *on : *account};
    }

    // The record a check accepted, stored as a new record.
    Transaction* store_new(const TradeCheck& check) {
        const auto* values = std::get_if<SecuritiesValues>(&check);
        if (!values) {
            // Marks the test as failed but lets it run on, so a caller must expect null before it
            // uses the record.
            ADD_FAILURE() << "refused: " << to_utf8(std::get<TradeRefusal>(check).message.text);
            return nullptr;
        }
        return store_securities_record(store, holdings, *values);
    }

    // Dated a month before the sales of sell, so that a sale comes after the purchases whatever
    // the order of the calls.
    Transaction* buy(const std::u16string& code, const std::u16string& quantity,
                     const std::u16string& price, Account* on = nullptr) {
        return store_new(check_buy_sell(
            context(on), TradeDirection::buy,
            {.date = make_date(2003, 5, 1), .code = code, .price = price, .quantity = quantity}));
    }

    Transaction* sell(const std::u16string& code, const std::u16string& quantity,
                      const std::u16string& price, Account* on = nullptr) {
        return store_new(check_buy_sell(
            context(on), TradeDirection::sell,
            {.date = make_date(2003, 6, 1), .code = code, .price = price, .quantity = quantity}));
    }

    const Holding& holding_of(const std::u16string& code, Account* on = nullptr) {
        const Holding* found = holdings.find(on ? on : account, code);
        // An exception ends the test at once, where a null reference could not be returned.
        if (!found) throw std::runtime_error("no holding");
        return *found;
    }

    static std::u16string money(double value) { return money_text(value); }

    // Declared before the holdings and so destroyed after them; they are looked up by pointers to
    // its accounts.
    Store store;
    HoldingLists holdings;
    Account* account = nullptr;
    Account* other = nullptr;
    Account* b_shares = nullptr;
};

}  // namespace pw::testing
