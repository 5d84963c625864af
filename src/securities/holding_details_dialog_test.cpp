/*
 * Checks the texts of the holding details dialog for a bought holding and for one made of bonus
 * shares alone. Each test stores its trades through the fixture, then expect_shown scripts the
 * answer to dialog 132, opens it and compares the chosen controls.
 */
#include "securities/holding_details_dialog.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/ui_seam.h"
#include "resources/securities_dialogs.h"
#include "testing/securities_fixture.h"

namespace pw {
namespace {

using namespace holding_details_dialog;

using ShownTexts = std::vector<std::pair<int, QString>>;

// Scripting is switched on for each test and off again afterwards, so no script carries over to
// the next.
class HoldingDetailsDialogTest : public testing::SecuritiesBook {
  protected:
    void SetUp() override {
        SecuritiesBook::SetUp();
        ui_seam::start_scripting();
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Opens the details of the holding as a tap on its row does and closes them with "ok".
    void expect_shown(const std::u16string& code, const ShownTexts& expected) {
        // The script has to be registered before the dialog is run, since it is what reads the
        // texts and presses "ok" in place of a user.
        ui_seam::script_dialog(132, [&expected](DeviceDialog& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("持仓详情"));
            // Only the listed controls are compared, so a test can leave out figures it does not
            // care about.
            for (const auto& [id, text] : expected) EXPECT_EQ(dialog.text(id), text) << id;
            dialog.press(kIdOk);
            EXPECT_TRUE(dialog.ended());
        });
        run_holding_details_dialog(window.screen(), store.fee_schedules, holding_of(code));
        // Exactly one dialog 132 must have been shown; without this, a run that opened nothing
        // would skip the checks in the script and still pass.
        EXPECT_EQ(ui_seam::shown_dialogs(), std::vector<int>{132});
    }

    DeviceWindow window{QStringLiteral("test")};
};

TEST_F(HoldingDetailsDialogTest, ShowsTheWorkedExampleWithTheFeesOfSellingItAll) {
    buy(u"600000", u"1000", u"10.00");
    expect_shown(u"600000", {{kCode, "600000"},
                             {kName, "浦发银行"},
                             {kQuantity, "1000"},
                             {kCost, "10056.00"},
                             {kMarketValue, "12000.00"},
                             {kFloatingProfit, "1944.00"},
                             {kProfitAfterFees, "1877.00"},
                             {kAveragePrice, "10.06"},
                             {kClosePrice, "12.00"},
                             {kBreakEvenPrice, "10.12"},
                             {kYield, "18.67"}});
}

// With a cost of zero, holding_figures skips the division and the yield keeps its initial value.
// The whole market value is then profit: 12000.00, less 67.00 in fees, gives 11933.00.
TEST_F(HoldingDetailsDialogTest, BonusSharesAloneShowAYieldOfZero) {
    store_new(check_bonus_shares(
        context(), {.date = make_date(2003, 7, 1), .code = u"600000", .quantity = u"1000"}));
    expect_shown(u"600000", {{kQuantity, "1000"},
                             {kCost, "0.00"},
                             {kFloatingProfit, "12000.00"},
                             {kProfitAfterFees, "11933.00"},
                             {kAveragePrice, "0.00"},
                             {kYield, "0.00"}});
}

}  // namespace
}  // namespace pw
