#pragma once

#include "accounts/account_form.h"
#include "prices/closing_prices.h"
#include "screen_kit/commands.h"
#include "securities/fee_schedules.h"
#include "testing/shell_fixture.h"

namespace pw::testing {

// The securities book on the main window: the default fee schedules, two priced codes, and two
// accounts opened on 2003-1-5, 甲 with 50,000.00 and 乙 with 1,000.00.
class SecuritiesShellTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        create_original_fee_schedules(store.fee_schedules);
        add_closing_price(store.closing_prices, u"600000", u"浦发银行", 12.00);
        add_closing_price(store.closing_prices, u"000001", u"深发展", 8.00);
        a = open_account(u"甲", u"50000");
        b = open_account(u"乙", u"1000");
    }

    Account* open_account(const std::u16string& name, const std::u16string& funds) {
        return save_account_form(
            store, {.name = name, .phone = funds, .opening_date = make_date(2003, 1, 5)}, nullptr,
            ActiveBook::securities);
    }

    // The user's way in: the securities book, then a tap on the account.
    void open_screen_of(Account* account) {
        shell.dispatch(command::kOpenSecurities);
        ListView* accounts = list(0x8805);
        int row = 0;
        while (accounts->list_model()->record(row) != account) ++row;
        accounts->tap_row(row);
    }

    Account* a = nullptr;
    Account* b = nullptr;
};

}  // namespace pw::testing
