/*
 * Runs the account details dialog from start to end on a book built by the securities fixture and
 * reads the texts it shows. A test records its transactions first; expect_shown then recomputes
 * the balances, registers a script for dialog 142 and opens the dialog, whose fields the script
 * checks before it presses "ok". The sums are compared as shown texts, so their two decimals are
 * tested too.
 */
#include "securities/account_details_dialog.h"

#include <gtest/gtest.h>

#include <QDate>
#include <utility>
#include <vector>

#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/input_panel.h"
#include "platform/ui_seam.h"
#include "resources/securities_dialogs.h"
#include "testing/securities_fixture.h"

namespace pw {
namespace {

using namespace account_details_dialog;

using ShownTexts = std::vector<std::pair<int, QString>>;

// Keeps the year, month and day alone, so that an opening date taken from the clock can be
// compared with a calendar day.
QDate calendar_date(const Date& date) {
    return QDate(date.year, date.month, date.day);
}

class AccountDetailsDialogTest : public testing::SecuritiesBook {
  protected:
    void SetUp() override {
        SecuritiesBook::SetUp();
        // Scripting has to be on before a test registers its script, and it is turned off again in
        // TearDown so that it does not reach into the next test.
        ui_seam::start_scripting();
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    void open_with(Account& on, double funds) {
        add_opening_funds(store.journal, on, make_date(2003, 1, 2), funds);
    }

    // Opens the details of the account as command 40104 does, after the balances are brought up
    // to date, and closes them with "ok".
    void expect_shown(const Account& of, QDate opening_date, const ShownTexts& expected) {
        // The dialog shows account.balance as it is stored, so without this step the balance and
        // the total assets would miss the records just added.
        recompute_balances(store.accounts, store.journal, ActiveBook::securities);
        // Registered before the dialog is opened below. The script captures the expected values by
        // reference, which holds because they outlive the call that runs it.
        ui_seam::script_dialog(142, [&](DeviceDialog& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("帐户详情"));
            EXPECT_EQ(calendar_date(dialog.date(kOpeningDate)), opening_date);
            for (const auto& [id, text] : expected) EXPECT_EQ(dialog.text(id), text) << id;
            dialog.press(kIdOk);
            EXPECT_TRUE(dialog.ended());
        });
        run_account_details_dialog(window.screen(), store.journal, holdings, of);
    }

    DeviceWindow window{QStringLiteral("test")};
};

TEST_F(AccountDetailsDialogTest, OpeningFundsAndOnePurchase) {
    open_with(*account, 50000.00);
    buy(u"600000", u"1000", u"10.00");
    // The purchase costs 10056.00, which is 1000 × 10.00 plus 56.00 in costs, so 39944.00 is left
    // of 50000.00. The holding counts at its market value of 12000.00, not at what was paid, and
    // 12000.00 + 39944.00 gives the total.
    expect_shown(*account, QDate(2003, 1, 2),
                 {{kName, "A股"},
                  {kKind, "A股-基金-债券"},
                  {kOpeningFunds, "50000.00"},
                  {kFundsTransferred, "0.00"},
                  {kTotalAssets, "51944.00"},
                  {kHoldingsValue, "12000.00"},
                  {kBalance, "39944.00"},
                  {kAccumulatedProfit, "0.00"}});
}

TEST_F(AccountDetailsDialogTest, ATransferOutCountsOnBothSides) {
    open_with(*account, 50000.00);
    open_with(*other, 20000.00);
    store_new(check_account_transfer(context(), {.date = make_date(2003, 3, 1),
                                                 .counterpart = other,
                                                 .sum = u"1000",
                                                 .direction = TransferDirection::out}));
    // One record is seen from both its accounts: the 1000.00 is negative where it left and
    // positive where it arrived. With no holdings, total assets equal the balance.
    const struct {
        const Account* of;
        ShownTexts expected;
    } cases[] = {
        {account,
         {{kName, "A股"},
          {kOpeningFunds, "50000.00"},
          {kFundsTransferred, "-1000.00"},
          {kTotalAssets, "49000.00"},
          {kBalance, "49000.00"}}},
        {other,
         {{kName, "A股二"},
          {kOpeningFunds, "20000.00"},
          {kFundsTransferred, "1000.00"},
          {kTotalAssets, "21000.00"},
          {kBalance, "21000.00"}}},
    };
    for (const auto& c : cases) expect_shown(*c.of, QDate(2003, 1, 2), c.expected);
}

TEST_F(AccountDetailsDialogTest, AHoldingSoldToNothingAddsNoValueAndItsSaleCountsAsProfit) {
    open_with(*account, 50000.00);
    buy(u"600000", u"1000", u"10.00");
    buy(u"000001", u"100", u"7.00");
    // The balance goes 50000.00 - 10056.00 - 706.40 + 793.40 = 40031.00, and the profit is 793.40
    // - 706.40 = 87.00.
    sell(u"000001", u"100", u"8.00");
    // 000001: bought for 706.40, sold for 793.40
    expect_shown(*account, QDate(2003, 1, 2),
                 {{kHoldingsValue, "12000.00"},
                  {kBalance, "40031.00"},
                  {kTotalAssets, "52031.00"},
                  {kAccumulatedProfit, "87.00"}});
}

TEST_F(AccountDetailsDialogTest, WithoutOpeningFundsShowsTodayAndNoFunds) {
    store_new(check_cash_transfer(context(), TransferDirection::in,
                                  {.date = make_date(2003, 3, 1), .sum = u"800"}));
    // This account has no records at all, while the one below has a transfer but no opening funds:
    // its 800.00 must show as transferred and leave the opening funds at zero.
    expect_shown(*b_shares, QDate::currentDate(),
                 {{kName, "深B"}, {kKind, "深B股"}, {kOpeningFunds, "0.00"}, {kBalance, "0.00"}});
    expect_shown(*account, QDate::currentDate(),
                 {{kOpeningFunds, "0.00"}, {kFundsTransferred, "800.00"}, {kBalance, "800.00"}});
}

TEST_F(AccountDetailsDialogTest, LowersTheInputPanel) {
    open_with(*account, 50000.00);
    show_input_panel();
    ASSERT_TRUE(input_panel_on());
    // The panel is up when the dialog is opened and must already be down when the script gets
    // control.
    ui_seam::script_dialog(142, [](DeviceDialog& dialog) {
        EXPECT_FALSE(input_panel_on());
        dialog.press(kIdOk);
    });
    run_account_details_dialog(window.screen(), store.journal, holdings, *account);
}

}  // namespace
}  // namespace pw
