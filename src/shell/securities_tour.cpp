/*
 * Fills the first account of kind 4 with sample trades and pictures the securities screen, its
 * dialogs and the price fetch. The samples go through the same checks as typed input, and accepted
 * values change both the store and the shell's holdings, which all the steps share. New-record
 * dialogs are reached through the screen's combos, so they need that screen shown; the change
 * dialogs are run directly on stored records after the tour has left it. The account and its
 * trades must therefore exist before any picture is taken.
 */
#include "shell/securities_tour.h"

#include <QComboBox>
#include <iterator>

#include "accounts/accounts.h"
#include "platform/device_dialog.h"
#include "platform/list_view.h"
#include "prices/closing_prices.h"
#include "screen_kit/commands.h"
#include "securities/securities_screen.h"
#include "securities/trade_checks.h"
#include "securities/trade_dialog.h"
#include "securities/trade_storage.h"
#include "shell/price_fetch_tour.h"
#include "shell/shell.h"
#include "shell/tour_camera.h"

namespace pw {
namespace {

// What a confirmed dialog stores; a refused sample is left out.
void store_checked(Store& store, HoldingLists& holdings, const TradeCheck& check) {
    if (const auto* values = std::get_if<SecuritiesValues>(&check))
        store_securities_record(store, holdings, *values);
}

// Money paid in, four purchases, a sale, a dividend and bonus shares, as the dialogs make them.
void add_sample_trades(Store& store, HoldingLists& holdings, Account& account) {
    const Date now = local_now();
    // The prices are dated by the day alone, without the time of day that `now` carries for the
    // trades.
    const Date today = make_date(now.year, now.month, now.day);
    add_closing_price(store.closing_prices, u"600000", u"浦发银行", 12.00)->priced_on = today;
    add_closing_price(store.closing_prices, u"000001", u"深发展", 8.00)->priced_on = today;
    add_closing_price(store.closing_prices, u"600036", u"招商银行", 9.80)->priced_on = today;
    add_closing_price(store.closing_prices, u"000002", u"万科A", 6.50)->priced_on = today;
    const TradeContext context{store.closing_prices, store.fee_schedules, holdings, account};
    // The money goes in first so that the purchases are covered: they cost 10000 + 15000 + 27600 +
    // 3550 = 56150 before fees, which leaves 43850 of the 100000.
    store_checked(store, holdings,
                  check_cash_transfer(context, TransferDirection::in,
                                      {.date = now, .sum = u"100000", .note = u"银行转入"}));
    const BuySellInput purchases[] = {
        {.date = now, .code = u"600000", .price = u"10.00", .quantity = u"1000", .note = u"建仓"},
        {.date = now, .code = u"000001", .price = u"7.50", .quantity = u"2000"},
        {.date = now, .code = u"600036", .price = u"9.20", .quantity = u"3000"},
        {.date = now, .code = u"000002", .price = u"7.10", .quantity = u"500"},
    };
    for (const BuySellInput& purchase : purchases)
        store_checked(store, holdings, check_buy_sell(context, TradeDirection::buy, purchase));
    // Sells the whole holding of 500 bought at 7.10, a loss of 500 * 0.30 = 150 before fees. It
    // has to follow the purchases, as does everything below that names a code.
    store_checked(store, holdings,
                  check_buy_sell(context, TradeDirection::sell,
                                 {.date = now,
                                  .code = u"000002",
                                  .price = u"6.80",
                                  .quantity = u"500",
                                  .note = u"止损"}));
    store_checked(
        store, holdings,
        check_dividend(context,
                       {.date = now, .code = u"600036", .dividend = u"450", .note = u"分红"}));
    // 10送2 on the 2000 shares bought above: 2000 * 2 / 10 = 400. A different purchase quantity
    // would need a different figure here.
    store_checked(
        store, holdings,
        check_bonus_shares(context,
                           {.date = now, .code = u"000001", .quantity = u"400", .note = u"10送2"}));
}

// The dialog that a record of the kind opens in for a change.
int dialog_of(uint16_t kind) {
    // Indexed by the record's kind, so the order of the entries is the order of the kind numbers:
    // kind 3 gives dialog 137, for example. Several kinds share a dialog. Kind 0 and numbers past
    // the end give 0, which names no dialog; a new kind needs an entry here.
    constexpr int kDialogs[] = {0, 131, 131, 137, 133, 138, 134, 135, 135, 133, 136, 136};
    return kind < std::size(kDialogs) ? kDialogs[kind] : 0;
}

// Combos are found by an object name made of the id in lower-case hexadecimal. The result is null
// when the screen holding the combo isn't shown, and the callers use it unchecked.
QComboBox* combo_of(Shell& shell, int id) {
    return shell.window().client()->findChild<QComboBox*>(
        QStringLiteral("combo0x%1").arg(id, 4, 16));
}

// Each item of the combo opens its dialog for a new record.
bool take_new_record_dialogs(TourCamera& tour, Shell& shell) {
    struct Item {
        int combo, index, dialog;
        const char* name;
    };
    // `index` is the item's position in its combo and `dialog` the number expected to open, so
    // both must follow any reordering of the combo's items. Position 0 is not used in either
    // combo. Items that share a dialog differ by picture name, or one would overwrite the other.
    const Item items[] = {
        {SecuritiesScreen::kTradeComboId, 1, 131, "131-buy-new"},
        {SecuritiesScreen::kTradeComboId, 2, 131, "131-sell-new"},
        {SecuritiesScreen::kTradeComboId, 3, 133, "133-rights-issue-new"},
        {SecuritiesScreen::kTradeComboId, 4, 138, "138-bonus-shares-new"},
        {SecuritiesScreen::kTradeComboId, 5, 134, "134-dividend-new"},
        {SecuritiesScreen::kTradeComboId, 6, 135, "135-shares-in-new"},
        {SecuritiesScreen::kTradeComboId, 7, 135, "135-shares-out-new"},
        {SecuritiesScreen::kCashComboId, 1, 136, "136-funds-in-new"},
        {SecuritiesScreen::kCashComboId, 2, 136, "136-funds-out-new"},
        {SecuritiesScreen::kCashComboId, 3, 137, "137-account-transfer-new"},
    };
    bool all = true;
    for (const Item& item : items) {
        all = tour.take_dialog(item.dialog, QString::fromLatin1(item.name), [&] {
            // As the user's choice in its list.
            QComboBox* combo = combo_of(shell, item.combo);
            // Setting the index from code doesn't emit `activated`, which Qt keeps for a choice
            // made by the user, so the signal is emitted by hand. The index is set first so that
            // the combo already shows the item when the dialog opens.
            combo->setCurrentIndex(item.index);
            emit combo->activated(item.index);
        }) && all;
    }
    return all;
}

// Records of the kinds the samples lack, opened for a change as the trade list opens them: a
// rights issue, shares moved in and out, funds out, and a transfer to a second A-share account.
bool take_change_dialogs(TourCamera& tour, Shell& shell, Store& store, Account& account) {
    // Added while `account` is held by reference, so the container of accounts must keep its
    // elements in place. It comes after the search for the first account of kind 4, which
    // therefore can't pick it.
    Account* spare = add_account(store.accounts, {.name = u"A股备用", .kind = 4});
    const TradeContext context{store.closing_prices, store.fee_schedules, shell.holdings(),
                               account};
    const Date now = local_now();
    // The whole array is built before the loop stores anything, so each check sees the holdings as
    // the samples left them and not the effect of its neighbours: the shares moved out are checked
    // against the 3000 of 600036 bought earlier, without the 500 moved in. The cost of 4625 for
    // those 500 is 9.25 a share.
    const std::pair<TradeCheck, const char*> changes[] = {
        {check_issue(context, IssueKind::rights_issue,
                     {.date = now, .code = u"600000", .price = u"8", .quantity = u"300"}),
         "133-rights-issue-change"},
        {check_share_transfer(context, TransferDirection::in,
                              {.date = now,
                               .code = u"600036",
                               .quantity = u"500",
                               .cost_amount = u"4625",
                               .note = u"转托管"}),
         "135-shares-in-change"},
        {check_share_transfer(
             context, TransferDirection::out,
             {.date = now, .code = u"600036", .quantity = u"500", .note = u"转出"}),
         "135-shares-out-change"},
        {check_cash_transfer(context, TransferDirection::out,
                             {.date = now, .sum = u"2000", .note = u"取出"}),
         "136-funds-out-change"},
        {check_account_transfer(context, {.date = now,
                                          .counterpart = spare,
                                          .sum = u"5000",
                                          .direction = TransferDirection::out,
                                          .note = u"备用金"}),
         "137-account-transfer-change"},
    };
    bool all = true;
    for (const auto& [check, name] : changes) {
        const auto* values = std::get_if<SecuritiesValues>(&check);
        Transaction* record =
            values ? store_securities_record(store, shell.holdings(), *values) : nullptr;
        // A refused check and a failed store both end up here as null. These records are made just
        // for their pictures, so a missing one fails the tour, but the remaining ones are still
        // tried.
        if (!record) {
            all = false;
            continue;
        }
        // The dialog follows from the kind that was stored, so a record saved under an unexpected
        // kind would make the tour wait for a different dialog than the picture's name says.
        all = tour.take_dialog(dialog_of(record->kind), QString::fromLatin1(name), [&] {
            run_trade_change_dialog(shell.window().screen(), store, shell.holdings(), account,
                                    *record);
        }) && all;
    }
    return all;
}

// The sample trades themselves, opened for a change.
bool take_sample_changes(TourCamera& tour, Shell& shell, Store& store, Account& account) {
    const std::pair<uint16_t, const char*> shown[] = {
        {securities_kind::buy, "131-buy-change"},
        {securities_kind::sell, "131-sell-change"},
        {securities_kind::dividend, "134-dividend-change"},
        {securities_kind::bonus_shares, "138-bonus-shares-change"},
        {securities_kind::funds_in, "136-funds-in-change"},
    };
    bool all = true;
    for (const auto& [kind, name] : shown) {
        Transaction* record = nullptr;
        for (Transaction& candidate : store.journal) {
            // `!record` keeps the first match in journal order. Other accounts have entries in the
            // same journal, and kind numbers repeat between the books, so the account must match
            // too.
            if (candidate.account == &account && candidate.kind == kind && !record)
                record = &candidate;
        }
        // Unlike the records made for the change dialogs, a missing sample is passed over without
        // failing the tour.
        if (!record) continue;
        all = tour.take_dialog(dialog_of(record->kind), QString::fromLatin1(name), [&] {
            run_trade_change_dialog(shell.window().screen(), store, shell.holdings(), account,
                                    *record);
        }) && all;
    }
    return all;
}

}  // namespace

bool take_securities_screens(TourCamera& tour, Shell& shell, Store& store,
                             const std::filesystem::path& folder) {
    shell.dispatch(command::kSwitchToSecurities);
    Account* account = nullptr;
    for (Account& candidate : store.accounts) {
        if (candidate.kind == 4 && !account) account = &candidate;
    }
    // Without an account there is nothing to trade on, so the tour of these screens ends before it
    // changes any data.
    if (!account) return false;
    add_sample_trades(store, shell.holdings(), *account);
    // On disk before the tour's own changes, so that each of those is a step of its own.
    shell.save_changes();
    shell.open_account_records(account);
    bool all = tour.take(QStringLiteral("securities-screen"));
    QComboBox* trades = combo_of(shell, SecuritiesScreen::kTradeComboId);
    // The popup stays open while the picture is taken and is closed before the items are chosen
    // one by one.
    trades->showPopup();
    all = tour.take(QStringLiteral("securities-trade-combo")) && all;
    trades->hidePopup();
    all = take_new_record_dialogs(tour, shell) && all;
    // Row 0 exists because the samples leave three codes held: 600000, 000001 and 600036.
    all = tour.take_dialog(132, QStringLiteral("132-holding-details"), [&] {
        shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8811"))->tap_row(0);
    }) && all;
    all = tour.take_dialog(435, QStringLiteral("435-closing-price"), [&] {
        shell.dispatch(command::kEnterClosingPrice);
    }) && all;
    all = tour.take_dialog(436, QStringLiteral("436-fee-settings"), [&] {
        shell.dispatch(command::kFeeSettings);
    }) && all;
    all = take_price_fetch_screens(tour, shell, folder) && all;
    // The prices the fetch imported are the newest step: "工具" names it.
    all = tour.take_menu_popup(command::kUndo, QStringLiteral("securities-tools-undo")) && all;
    // A change rebuilds the holdings: as from the trade list, the holdings list is not shown.
    shell.dispatch(command::kSecuritiesBack);
    all = take_sample_changes(tour, shell, store, *account) && all;
    all = take_change_dialogs(tour, shell, store, *account) && all;
    // Chosen directly, as no row of the account list is tapped on the way to the details command.
    store.current_account = account;
    all = tour.take_dialog(142, QStringLiteral("142-account-details"), [&] {
        shell.dispatch(command::kAccountDetails);
    }) && all;
    return all;
}

}  // namespace pw
