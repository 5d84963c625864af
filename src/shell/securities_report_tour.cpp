/*
 * Makes an investor's account with a year of records and then pictures the reports drawn from it.
 * The records pass through the trade checks as typed text, as a user's entries would, and the
 * accepted ones go into the store and the shell's holdings. They are made oldest first, because
 * later sales and bonus shares build on earlier purchases. The report screens are then reached by
 * dispatching commands, each starting from the screen that the one before it left.
 */
#include "shell/securities_report_tour.h"

#include <QCoreApplication>

#include "accounts/account_form.h"
#include "platform/device_dialog.h"
#include "platform/list_view.h"
#include "platform/ui_seam.h"
#include "prices/closing_prices.h"
#include "resources/report_dialogs.h"
#include "screen_kit/commands.h"
#include "securities/trade_checks.h"
#include "securities/trade_storage.h"
#include "securities_reports/profit_and_loss_screen.h"
#include "shell/shell.h"
#include "shell/tour_camera.h"

namespace pw {
namespace {

// A day `months` months before today, in the first four weeks of its month.
Date months_ago(int months, int day) {
    // Counts months from year 0 so that a step back can cross a new year. Five months before March
    // 2024: 2024 * 12 + 2 - 5 = 24285, which is year 2023 with remainder 9, so October 2023. `day`
    // must exist in the month reached, hence the limit to 28.
    const Date now = local_now();
    const int month_index = now.year * 12 + (now.month - 1) - months;
    return make_date_time(month_index / 12, month_index % 12 + 1, day, 10, 30, 0);
}

// Earlier parts of the tour may have fetched other prices for the code.
void set_price(Store& store, std::u16string code, std::u16string name, double price) {
    // A code already known is updated in place, so it doesn't get a second entry. The lookup has
    // to come first, as both branches move `code` away.
    if (ClosingPrice* known = find_closing_price(store.closing_prices, code)) {
        update_closing_price(store.closing_prices, *known, std::move(code), std::move(name), price);
    } else {
        add_closing_price(store.closing_prices, std::move(code), std::move(name), price);
    }
}

// A check yields either the values to store or something else; anything else is dropped silently,
// so a refused sample just leaves its row out of the reports.
void store_checked(Store& store, HoldingLists& holdings, const TradeCheck& check) {
    if (const auto* values = std::get_if<SecuritiesValues>(&check))
        store_securities_record(store, holdings, *values);
}

// A year of one investor's account, as the dialogs make the records: purchases, sales at a profit
// and at a loss, a rights issue, a new issue, bonus shares, dividends, money and shares moved, and
// today's trades.
void add_year_of_trades(Store& store, HoldingLists& holdings, Account& account) {
    set_price(store, u"600000", u"浦发银行", 12.00);
    set_price(store, u"000001", u"深发展", 8.00);
    set_price(store, u"600036", u"招商银行", 9.80);
    set_price(store, u"000002", u"万科A", 6.50);
    set_price(store, u"601988", u"中国银行", 3.50);
    const TradeContext c{store.closing_prices, store.fee_schedules, holdings, account};
    const auto trade = [&](TradeDirection direction, const Date& date, std::u16string code,
                           std::u16string price, std::u16string quantity) {
        store_checked(
            store, holdings,
            check_buy_sell(c, direction,
                           {.date = date, .code = code, .price = price, .quantity = quantity}));
    };
    const auto buy = TradeDirection::buy;
    const auto sell = TradeDirection::sell;
    trade(buy, months_ago(11, 8), u"600000", u"9.80", u"2000");
    trade(buy, months_ago(10, 15), u"000001", u"7.20", u"3000");
    trade(buy, months_ago(9, 3), u"600036", u"8.90", u"2000");
    // A profit: 11.50 against the 9.80 paid. Half of the 2000 shares stay, so the code is still
    // held when it is bought again today.
    trade(sell, months_ago(8, 21), u"600000", u"11.50", u"1000");
    store_checked(
        store, holdings,
        check_issue(
            c, IssueKind::rights_issue,
            {.date = months_ago(7, 12), .code = u"000001", .price = u"5.00", .quantity = u"300"}));
    store_checked(store, holdings,
                  check_dividend(c, {.date = months_ago(6, 18),
                                     .code = u"600036",
                                     .dividend = u"360",
                                     .note = u"年度分红"}));
    // Must follow the purchase and the rights issue: 10送2 on the 3000 + 300 shares held by then is
    // 3300 * 2 / 10 = 660.
    store_checked(
        store, holdings,
        check_bonus_shares(
            c,
            {.date = months_ago(5, 9), .code = u"000001", .quantity = u"660", .note = u"10送2"}));
    // A loss even after the cheaper shares: (3000 * 7.20 + 300 * 5.00) / 3960 is about 5.83 a
    // share before fees, above the 5.20 received.
    trade(sell, months_ago(4, 26), u"000001", u"5.20", u"1500");
    store_checked(
        store, holdings,
        check_issue(
            c, IssueKind::new_issue,
            {.date = months_ago(3, 5), .code = u"601988", .price = u"3.08", .quantity = u"1000"}));
    store_checked(
        store, holdings,
        check_cash_transfer(c, TransferDirection::out,
                            {.date = months_ago(2, 14), .sum = u"10000", .note = u"取出"}));
    store_checked(store, holdings,
                  check_share_transfer(c, TransferDirection::in,
                                       {.date = months_ago(1, 7),
                                        .code = u"000002",
                                        .quantity = u"500",
                                        .cost_amount = u"3200"}));
    // Without trades dated today, the profit-and-loss list of today would have none of this
    // account's trades to show.
    const Date now = local_now();
    trade(buy, now, u"600000", u"12.10", u"500");
    trade(sell, now, u"600036", u"10.20", u"1000");
    store_checked(store, holdings,
                  check_dividend(c, {.date = now, .code = u"600000", .dividend = u"250"}));
}

// The list of the screen shown, once the screen it replaced is gone.
ListView* report_list(Shell& shell, int id) {
    // Qt deletes an object given to deleteLater only when this event is delivered. Until then a
    // replaced screen's list could still be a child of the client area, and the search by name
    // could return it instead of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shell.window().client()->findChild<ListView*>(QStringLiteral("list0x%1").arg(id, 4, 16));
}

}  // namespace

bool take_securities_report_screens(TourCamera& tour, Shell& shell, Store& store) {
    shell.dispatch(command::kSwitchToSecurities);
    // Opened twelve months back, ahead of the first trade eleven months back.
    Account* account = save_account_form(
        store, {.name = u"长线账户", .phone = u"200000", .opening_date = months_ago(12, 2)},
        nullptr, ActiveBook::securities);
    if (!account) return false;
    add_year_of_trades(store, shell.holdings(), *account);
    shell.open_account_records(account);
    shell.dispatch(command::kTradeList);
    shell.dispatch(command::kRangeAll);
    bool all = tour.take(QStringLiteral("trade-list"));
    shell.dispatch(command::kProfitAndLoss);
    all = tour.take(QStringLiteral("profit-and-loss-today")) && all;
    all = tour.take_dialog(
              169, QStringLiteral("169-stock-query"), [&] { shell.dispatch(command::kStockQuery); },
              [](DeviceDialog& dialog) {
                  dialog.type(stock_query_dialog::kCode, QStringLiteral("000001"));
              }) &&
          all;
    // The query confirmed: the code's trades of the whole year.
    ui_seam::script_dialog(169, [](DeviceDialog& dialog) {
        dialog.type(stock_query_dialog::kCode, QStringLiteral("000001"));
        dialog.press(kIdOk);
    });
    shell.dispatch(command::kStockQuery);
    all = tour.take(QStringLiteral("profit-and-loss-000001")) && all;
    all = tour.take_dialog(168, QStringLiteral("168-trade-detail"), [&] {
        // Looked up inside the callback, when the list for the code is on screen. Rows count from
        // 0, so the last is rowCount() - 1; an empty list would give -1.
        ListView* trades = report_list(shell, ProfitAndLossScreen::kListId);
        trades->tap_row(trades->list_model()->rowCount() - 1);
    }) && all;
    shell.dispatch(command::kReportsBack);
    return all;
}

}  // namespace pw
