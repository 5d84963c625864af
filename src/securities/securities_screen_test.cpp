/*
 * Drives the securities screen through the running shell: the tests choose combo items, fill in
 * dialogs, tap rows and then compare the list, the cash line, the journal and the stored file. A
 * dialog runs while the action that opens it is still in progress, so its script has to be
 * registered before that action. Accounts a and b, the store and the shell come from the base
 * fixture. Account a starts with 50000 in cash and b with 1000, each from one opening record,
 * which is why the journal counts start at two.
 */
#include "securities/securities_screen.h"

#include <QComboBox>

#include "accounts/account_form.h"
#include "accounts/account_picker_widget.h"
#include "platform/device_dialog.h"
#include "platform/menu_bar.h"
#include "prices/closing_prices.h"
#include "resources/trade_dialogs.h"
#include "screen_kit/commands.h"
#include "securities/fee_schedules.h"
#include "shell/summary_lines.h"
#include "testing/securities_shell_fixture.h"

namespace pw {
namespace {

using testing::retype;
using Texts = std::vector<QString>;

// Positions in the trade combo, where 0 is the title.
constexpr int kBuy = 1;
constexpr int kSell = 2;

QStringList items_of(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    return items;
}

// Walks the whole journal and returns its final record. The journal must not be empty, as the
// pointer would still be null; the opening funds see to that here.
const Transaction& last_record(const Journal& journal) {
    const Transaction* last = nullptr;
    for (const Transaction& record : journal) last = &record;
    return *last;
}

class SecuritiesScreenTest : public testing::SecuritiesShellTest {
  protected:
    void SetUp() override {
        SecuritiesShellTest::SetUp();
        // The base set-up has to run first, because this adds to its price list. The price gets no
        // day, which the test of the price day depends on.
        add_closing_price(store.closing_prices, u"600036", u"招商银行", 9.00);
    }

    QComboBox* combo(int id) {
        // A replaced screen may still have controls waiting for deletion. Clearing them first
        // keeps findChild from returning a combo of the old screen.
        testing::finish_deferred_deletes();
        // The object name carries the id as four hexadecimal digits, so 0x8821 is looked up as
        // combo0x8821.
        return shell.window().client()->findChild<QComboBox*>(
            QStringLiteral("combo0x%1").arg(id, 4, 16));
    }
    QComboBox* trade_combo() { return combo(SecuritiesScreen::kTradeComboId); }
    ListView* holdings_list() { return list(SecuritiesScreen::kListId); }
    QString cell(int row, int column) {
        return holdings_list()->list_model()->index(row, column).data().toString();
    }
    Texts row(int r) { return {cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3)}; }
    Texts codes() {
        Texts shown;
        for (int r = 0; r < holdings_list()->list_model()->rowCount(); ++r)
            shown.push_back(cell(r, 0));
        return shown;
    }
    // The cash line is the first summary line; the line about the price day has to be searched
    // for.
    SummaryLine footer() { return summary_lines(shell.state(), u"")[0]; }
    // The line that says how current the prices are, or none.
    std::optional<std::u16string> price_day_line() {
        for (const SummaryLine& line : summary_lines(shell.state(), u""))
            if (line.text.starts_with(u"收盘价")) return line.text;
        return std::nullopt;
    }

    // Chooses the trade combo's item and types the purchase or sale into dialog 131.
    void trade(int item, const QString& code, const QString& quantity, const QString& price) {
        // Buying and selling share dialog 131, and the chosen item decides the mode. The script
        // only fills the dialog in; it runs when the combo choice below opens it.
        ui_seam::script_dialog(131, [=](DeviceDialog& dialog) {
            retype(dialog, buy_sell_dialog::kCode, code);
            retype(dialog, buy_sell_dialog::kQuantity, quantity);
            retype(dialog, buy_sell_dialog::kPrice, price);
            dialog.press(kIdOk);
        });
        testing::choose_combo_item(*trade_combo(), item);
    }
};

TEST_F(SecuritiesScreenTest, OpensOnTheAccountWithItsCombosColumnsAndCash) {
    open_screen_of(a);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::securities_account);
    EXPECT_EQ(shell.window().menu_bar()->number(), 141);
    EXPECT_EQ(items_of(*trade_combo()),
              (QStringList{"证券交易", "买入证券", "卖出证券", "配股", "送股", "红利", "划入证券",
                           "划出证券", "新股"}));
    EXPECT_EQ(items_of(*combo(SecuritiesScreen::kCashComboId)),
              (QStringList{"资金活动", "划入资金", "划出资金", "转帐"}));
    EXPECT_EQ(trade_combo()->currentIndex(), 0);
    const auto* model = holdings_list()->list_model();
    Texts headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers.push_back(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(headers, (Texts{"代码", "数量", "持仓成本", "证券市值"}));
    // The account has only its opening funds, so the list is empty while the cash line already
    // shows the full balance.
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(footer().text, u"现金余额:50000.00");
    EXPECT_EQ(footer().colour, LineColour::black);
    auto* picker = shell.window().client()->findChild<AccountPicker*>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->currentText(), QStringLiteral("甲"));
}

TEST_F(SecuritiesScreenTest, APurchaseIsStoredWithItsFeesAndListedAtTheClosingPrice) {
    open_screen_of(a);
    trade(kBuy, "600000", "1000", "10.00");
    ASSERT_EQ(store.journal.size(), 3u) << "two opening funds and the purchase";
    const Transaction& bought = last_record(store.journal);
    EXPECT_EQ(bought.kind, securities_kind::buy);
    EXPECT_EQ(bought.account, a);
    EXPECT_EQ(bought.quantity, 1000);
    EXPECT_DOUBLE_EQ(bought.price, 10.0);
    // The purchase is worth 1000 × 10 = 10000, and the commission of 35 is 0.35% of that. The fees
    // of 56 include the commission, so 10056 leaves the account.
    EXPECT_DOUBLE_EQ(bought.commission, 35.0);
    EXPECT_DOUBLE_EQ(bought.fees, 56.0);
    EXPECT_DOUBLE_EQ(bought.other_amount, -10056.0);
    // The cost includes the fees, while the market value uses the closing price of 12 and not the
    // 10 that was paid.
    EXPECT_EQ(row(0), (Texts{"600000", "1000", "10056.00", "12000.00"}));
    EXPECT_EQ(footer().text, u"现金余额:39944.00");
    EXPECT_EQ(trade_combo()->currentText(), QStringLiteral("买入证券")) << "the combo keeps it";
    EXPECT_TRUE(saved_to_disk());
}

TEST_F(SecuritiesScreenTest, TheSaleLabelsComeAndGoWithTheModeAndTheSameItemOpensItsDialogAgain) {
    open_screen_of(a);
    // Reads the three labels whose text depends on whether the dialog buys or sells.
    const auto labels = [](DeviceDialog& dialog) {
        return Texts{dialog.text(buy_sell_dialog::kDateLabel),
                     dialog.text(buy_sell_dialog::kPriceLabel),
                     dialog.text(buy_sell_dialog::kQuantityLabel)};
    };
    ui_seam::script_dialog(131, [&](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("股票交易"));
        EXPECT_EQ(labels(dialog), (Texts{"卖出时间", "卖出价格", "卖出数量"}));
        dialog.press(kIdCancel);
    });
    testing::choose_combo_item(*trade_combo(), kSell);
    // The item the combo shows, chosen again, opens its dialog again.
    ui_seam::script_dialog(131, [&](DeviceDialog& dialog) {
        EXPECT_EQ(labels(dialog), (Texts{"卖出时间", "卖出价格", "卖出数量"}));
        dialog.press(kIdCancel);
    });
    testing::choose_combo_item(*trade_combo(), kSell);
    // After two sales the purchase must show its own labels again, so nothing of the sale mode may
    // linger.
    ui_seam::script_dialog(131, [&](DeviceDialog& dialog) {
        EXPECT_EQ(labels(dialog), (Texts{"买入时间：", "买入价格：", "买入数量："}));
        dialog.press(kIdCancel);
    });
    testing::choose_combo_item(*trade_combo(), kBuy);
    EXPECT_EQ(ui_seam::shown_dialogs(), (std::vector<int>{131, 131, 131}));
    // All three dialogs were cancelled, so only the two opening records remain.
    EXPECT_EQ(store.journal.size(), 2u);
}

TEST_F(SecuritiesScreenTest, EveryComboItemOpensItsDialog) {
    open_screen_of(a);
    // Each pair is a combo item and the dialog it must open. Items 3 and 8 share dialog 133, and 6
    // and 7 share 135, so the number alone cannot tell the items of a pair apart. The captions
    // distinguish 3 from 8, but 6 and 7 have the same one.
    const std::pair<int, int> trade_items[] = {{3, 133}, {4, 138}, {5, 134}, {6, 135},
                                               {7, 135}, {8, 133}, {1, 131}};
    QStringList captions;
    for (const auto& [item, dialog] : trade_items) {
        ui_seam::script_dialog(dialog, [&captions](DeviceDialog& d) {
            captions << d.caption();
            d.press(kIdCancel);
        });
        testing::choose_combo_item(*trade_combo(), item);
    }
    // Each names what it opened for, as the combo does.
    EXPECT_EQ(captions, (QStringList{"配股", "送股", "红利", "划入划出股票", "划入划出股票",
                                     "新股申购", "股票交易"}));
    QComboBox* cash = combo(SecuritiesScreen::kCashComboId);
    for (const auto& [item, dialog] : {std::pair{1, 136}, {2, 136}, {3, 137}}) {
        ui_seam::script_dialog(dialog, [](DeviceDialog& d) { d.press(kIdCancel); });
        testing::choose_combo_item(*cash, item);
    }
    // The record of shown dialogs runs through the whole test, so the three from the cash combo
    // follow the seven from the trade combo.
    EXPECT_EQ(ui_seam::shown_dialogs(),
              (std::vector<int>{133, 138, 134, 135, 135, 133, 131, 136, 136, 137}));
}

TEST_F(SecuritiesScreenTest, SellingMoreThanIsHeldIsRefusedAndTheFocusGoesToTheCode) {
    open_screen_of(a);
    trade(kBuy, "600000", "1000", "10.00");
    ui_seam::script_dialog(131, [](DeviceDialog& dialog) {
        retype(dialog, buy_sell_dialog::kCode, "600000");
        retype(dialog, buy_sell_dialog::kQuantity, "1200");
        retype(dialog, buy_sell_dialog::kPrice, "12");
        dialog.press(kIdOk);
        // The refusal happens inside the press of OK, so the state of the dialog can be checked
        // directly after it.
        EXPECT_FALSE(dialog.ended()) << "the dialog stays open with the input kept";
        EXPECT_EQ(dialog.focused_id(), buy_sell_dialog::kCode);
        EXPECT_EQ(dialog.text(buy_sell_dialog::kQuantity), QStringLiteral("1200"));
        // The refused dialog is still open, and it has to be cancelled for the combo choice that
        // opened it to return.
        dialog.press(kIdCancel);
    });
    // The warning appears while the dialog script is running, so its answer must be in place
    // before the combo item is chosen.
    ui_seam::script_message(u"想要卖出股票的数量超过持仓数量！");
    testing::choose_combo_item(*trade_combo(), kSell);
    EXPECT_EQ(ui_seam::shown_messages().back().message,
              (UserMessage{u"想要卖出股票的数量超过持仓数量！", u"提醒", MessageIcon::warning}));
    // Two opening records and the first purchase: the refused sale left nothing behind.
    EXPECT_EQ(store.journal.size(), 3u);
    EXPECT_EQ(row(0), (Texts{"600000", "1000", "10056.00", "12000.00"}));
}

TEST_F(SecuritiesScreenTest, ASoldOutHoldingLeavesTheListAndTheCashComesBack) {
    open_screen_of(a);
    trade(kBuy, "600000", "1000", "10.00");
    trade(kBuy, "000001", "100", "8.00");
    // The sale brings in 12000 less 67 in fees, which is the 11933 in the sum below. Selling all
    // 1000 units leaves the holding with none, so its row goes.
    trade(kSell, "600000", "1000", "12.00");
    EXPECT_EQ(codes(), Texts{"000001"});
    EXPECT_EQ(footer().text, u"现金余额:51070.40") << "50000 − 10056 − 806.60 + 11933";
}

// The holdings are as current as their oldest price; a price of no known day makes that unknown.
TEST_F(SecuritiesScreenTest, ThePricesDayIsTheOldestOfTheListedHoldings) {
    // The days are set before anything is bought, so that the holdings pick them up when they are
    // valued. 600036 keeps its unknown day.
    find_closing_price(store.closing_prices, u"600000")->priced_on = make_date(2026, 12, 12);
    find_closing_price(store.closing_prices, u"000001")->priced_on = make_date(2026, 12, 11);
    open_screen_of(a);
    EXPECT_EQ(price_day_line(), std::nullopt) << "nothing is listed";
    trade(kBuy, "600000", "1000", "10.00");
    EXPECT_EQ(price_day_line(), u"收盘价: 2026-12-12");
    trade(kBuy, "000001", "100", "8.00");
    EXPECT_EQ(price_day_line(), u"收盘价: 2026-12-11");
    // An unknown day counts as older than any known one, so this single holding makes the whole
    // line unknown.
    trade(kBuy, "600036", "100", "9.00");
    EXPECT_EQ(price_day_line(), u"收盘价: 日期不详");
    trade(kSell, "600036", "100", "9.00");
    trade(kSell, "000001", "100", "8.00");
    EXPECT_EQ(price_day_line(), u"收盘价: 2026-12-12") << "sold-out holdings are not listed";

    ui_seam::script_dialog(435, [](DeviceDialog& dialog) {
        retype(dialog, 1065, "600000");
        retype(dialog, 1067, "13.5");
        dialog.press(1069);
    });
    // After the two sales only 600000 is listed, so its newly typed price alone decides the day
    // shown.
    testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kEnterClosingPrice);
    EXPECT_EQ(price_day_line(), u"收盘价: " + padded_date_text(local_now()))
        << "a typed price is of today";
}

TEST_F(SecuritiesScreenTest, HeaderTapsSortDescendingFirstThenAscending) {
    open_screen_of(a);
    trade(kBuy, "600000", "300", "10.00");
    trade(kBuy, "000001", "1000", "8.00");
    trade(kBuy, "600036", "500", "9.00");
    EXPECT_EQ(codes(), (Texts{"600000", "000001", "600036"})) << "in the order they were made";
    // Column 1 is the quantity, and the first tap sorts it downwards: 1000, 500, 300.
    holdings_list()->notifications.column_clicked(1);
    EXPECT_EQ(codes(), (Texts{"000001", "600036", "600000"}));
    holdings_list()->notifications.column_clicked(1);
    EXPECT_EQ(codes(), (Texts{"600000", "600036", "000001"}));
    // The second tap left the direction ascending. The code column does not start afresh but flips
    // that same direction, so its first tap sorts downwards.
    holdings_list()->notifications.column_clicked(0);
    EXPECT_EQ(codes(), (Texts{"600036", "600000", "000001"})) << "the flag is shared";
}

TEST_F(SecuritiesScreenTest, ATapOnAHoldingShowsItsDetails) {
    open_screen_of(a);
    trade(kBuy, "600000", "1000", "10.00");
    ui_seam::script_dialog(132, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("持仓详情"));
        dialog.press(kIdOk);
    });
    holdings_list()->tap_row(0);
    // Compares addresses: the chosen holding is the object in the shell's own lists and not a copy
    // of it.
    EXPECT_EQ(shell.state().chosen.holding, shell.holdings().find(a, u"600000"));
    EXPECT_EQ(ui_seam::shown_dialogs().back(), 132);
}

TEST_F(SecuritiesScreenTest, ThePickerSwitchesAccountsAndReturnGoesBackToTheAccountList) {
    open_screen_of(a);
    trade(kBuy, "600000", "1000", "10.00");
    auto* picker = shell.window().client()->findChild<AccountPicker*>();
    // Switching replaces the screen, and this picker belongs to the old one, so it is not used
    // after this call. The checks below look their controls up again.
    picker->choose(1);
    EXPECT_EQ(store.current_account, b);
    EXPECT_EQ(holdings_list()->list_model()->rowCount(), 0);
    EXPECT_EQ(footer().text, u"现金余额:1000.00");
    testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kSecuritiesBack);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::account_list);
    EXPECT_EQ(shell.window().menu_bar()->number(), 125);
}

TEST_F(SecuritiesScreenTest, ANegativeCashBalanceIsRed) {
    // With 100 in cash, a purchase costing 10056 still goes through and leaves -9956. A lack of
    // cash does not refuse a trade.
    Account* poor = open_account(u"丙", u"100");
    open_screen_of(poor);
    trade(kBuy, "600000", "1000", "10.00");
    EXPECT_EQ(footer().text, u"现金余额:-9956.00");
    EXPECT_EQ(footer().colour, LineColour::red);
}

TEST_F(SecuritiesScreenTest, AClosingPriceEnteredOnTheScreenRevaluesTheHoldings) {
    open_screen_of(a);
    trade(kBuy, "600000", "1000", "10.00");
    ui_seam::script_dialog(435, [](DeviceDialog& dialog) {
        retype(dialog, 1065, "600000");
        retype(dialog, 1067, "13.5");
        dialog.press(1069);
    });
    testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kEnterClosingPrice);
    // Only the market value follows the new price, 1000 × 13.5 = 13500. The cost stays at what was
    // paid.
    EXPECT_EQ(row(0), (Texts{"600000", "1000", "10056.00", "13500.00"}));
    // The script typed just a code and a price, so the name stored earlier must survive the
    // update.
    EXPECT_EQ(find_closing_price(store.closing_prices, u"600000")->name, u"浦发银行");
    EXPECT_TRUE(saved_to_disk());
}

TEST_F(SecuritiesScreenTest, FeeSettingsAreKeptAndPriceTheNextTrade) {
    open_screen_of(a);
    ui_seam::script_dialog(436, [](DeviceDialog& dialog) {
        // The index counts from 0, and 5 is also the place of this market's schedule in the
        // original set.
        dialog.select(1064, 5);  // "沪市股票"
        retype(dialog, 1080, "0");
        retype(dialog, 1081, "0");
        dialog.press(kIdOk);
    });
    testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kFeeSettings);
    trade(kBuy, "600000", "100", "10.00");
    // The trade is worth 100 × 10 = 1000, and 0.35% of that is 3.5. The rate was left alone, so
    // the result shows that the edited schedule is the one applied.
    EXPECT_DOUBLE_EQ(last_record(store.journal).commission, 3.5) << "no minimum, no transfer fee";
    EXPECT_TRUE(saved_to_disk());
}

TEST_F(SecuritiesScreenTest, AccountDetailsFromTheHeldAccountCountTransfersBothWays) {
    open_screen_of(a);
    ui_seam::script_dialog(137, [](DeviceDialog& dialog) {
        retype(dialog, account_transfer_dialog::kSum, "1000");
        testing::tap(dialog, account_transfer_dialog::kOut);
        dialog.press(kIdOk);
    });
    // Item 3 is the transfer between accounts. Moving 1000 out takes account a from 50000 to
    // 49000.
    testing::choose_combo_item(*combo(SecuritiesScreen::kCashComboId), 3);
    EXPECT_EQ(footer().text, u"现金余额:49000.00");
    shell.dispatch(command::kSecuritiesBack);
    // Holding a row opens the popup, and the popup's choice opens the details dialog, all within
    // hold_row. Both scripts therefore have to be registered before it.
    const auto details_of = [this](int row, const QString& transferred, const QString& cash) {
        ui_seam::script_popup_choice(154, command::kAccountDetails);
        ui_seam::script_dialog(142, [=](DeviceDialog& dialog) {
            EXPECT_EQ(dialog.text(1008), transferred);
            EXPECT_EQ(dialog.text(1011), cash);
            dialog.press(kIdOk);
        });
        list(0x8805)->hold_row(row);
        // A held row lends its account to the command only for a while: once the details are
        // closed, no account is current and no record is chosen.
        EXPECT_EQ(store.current_account, nullptr);
        EXPECT_EQ(shell.state().chosen.record, nullptr);
        list(0x8805)->tap_row(row);  // the tap that ends the hold
    };
    // The same transfer is seen from both ends: -1000 for account a, and +1000 for b, whose cash
    // grows from 1000 to 2000.
    details_of(0, "-1000.00", "49000.00");
    details_of(1, "1000.00", "2000.00");
}

}  // namespace
}  // namespace pw
