/*
 * Opens the dialog that fits a securities record's kind and reports what became of the record. A
 * TradeSession carries the context, and its under_change pointer tells a changed record from a new
 * one. A change first suspends the record from the holdings, resumes it if nothing was stored or
 * deleted, and ends in a rebuild. run_trade_dialog supplies the confirm, delete and modal steps,
 * while its caller supplies the check of the fields.
 */
#include "securities/trade_dialog.h"

#include "accounts/account_dialog.h"
#include "platform/dialog_confirm.h"
#include "platform/qt_text.h"
#include "resources/trade_dialogs.h"
#include "securities/trade_dialogs.h"
#include "securities/trade_storage.h"

namespace pw {
namespace {

using trade_dialog::kDate;
using trade_dialog::kDelete;

bool confirm_delete(DeviceDialog& dialog) {
    return ui_seam::show_message(&dialog,
                                 {u"确实要删除此交易记录吗？", u"账户信息", MessageIcon::warning},
                                 MessageButtons::ok_cancel) == MessageAnswer::ok;
}

// Opposite kinds share a dialog and differ in the direction passed. A kind without a case, opening
// funds among them, opens nothing and counts as unchanged.
TradeOutcome run_dialog_of_kind(const TradeSession& session, uint16_t kind) {
    switch (kind) {
        case securities_kind::buy:
            return run_buy_sell_dialog(session, TradeDirection::buy);
        case securities_kind::sell:
            return run_buy_sell_dialog(session, TradeDirection::sell);
        case securities_kind::account_transfer:
            return run_account_transfer_dialog(session);
        case securities_kind::rights_issue:
            return run_issue_dialog(session, IssueKind::rights_issue);
        case securities_kind::new_issue:
            return run_issue_dialog(session, IssueKind::new_issue);
        case securities_kind::bonus_shares:
            return run_bonus_share_dialog(session);
        case securities_kind::dividend:
            return run_dividend_dialog(session);
        case securities_kind::securities_in:
            return run_share_transfer_dialog(session, TransferDirection::in);
        case securities_kind::securities_out:
            return run_share_transfer_dialog(session, TransferDirection::out);
        case securities_kind::funds_in:
            return run_cash_transfer_dialog(session, TransferDirection::in);
        case securities_kind::funds_out:
            return run_cash_transfer_dialog(session, TransferDirection::out);
        default:
            return TradeOutcome::unchanged;
    }
}

TradeOutcome change_opening_funds(QWidget* screen, Store& store, Account& account) {
    return run_account_dialog(screen, store, &account, ActiveBook::securities)
               ? TradeOutcome::stored
               : TradeOutcome::unchanged;
}

}  // namespace

TradeOutcome run_trade_dialog(DeviceDialog& dialog, const TradeSession& session,
                              std::function<TradeCheck(const Date& date)> check,
                              std::function<int(TradeField)> control_of) {
    Transaction* record = session.under_change;
    const Date shown = record ? record->date : local_now();
    dialog.set_date(kDate, shown);
    dialog.show_control(kDelete, record != nullptr);
    TradeOutcome outcome = TradeOutcome::unchanged;
    // The handlers hold references to this function's locals and parameters, so they may run only
    // before it returns.
    on_confirm<SecuritiesValues, TradeField>(
        dialog,
        [&]() -> TradeCheck {
            // Room is checked before the fields, and only a new record needs it: a full journal
            // still takes a change.
            if (auto full = check_journal_room(session.store.journal, record == nullptr))
                return *full;
            return check(day_at_time_of(dialog.date(kDate), shown));
        },
        std::move(control_of),
        [&](const SecuritiesValues& values) {
            // A failed store leaves the outcome unchanged, so a suspended record is resumed
            // afterwards.
            if (store_securities_record(session.store, session.holdings, values, record))
                outcome = TradeOutcome::stored;
        });
    dialog.on_click(kDelete, [&] {
        if (!confirm_delete(dialog)) return;
        // The record must not be used from here on; the deleted outcome keeps
        // run_trade_change_dialog from resuming it.
        journal_remove(session.store.journal, record);
        outcome = TradeOutcome::deleted;
        dialog.end(kDelete);
    });
    ui_seam::run_dialog(dialog);
    return outcome;
}

std::u16string text_of(const DeviceDialog& dialog, int id) {
    return to_u16(dialog.text(id));
}

void start_on_codes_held(DeviceDialog& dialog, int id, const TradeSession& session,
                         bool first_chosen) {
    for (const std::u16string& code : codes_held(session.holdings, session.account))
        dialog.add_item(id, to_qstring(code), 0);
    // Selecting comes after the filling, since index 0 is the first code added; -1 leaves no code
    // chosen.
    dialog.select(id, first_chosen ? 0 : -1);
    dialog.focus(id);
}

TradeOutcome run_new_trade_dialog(QWidget* screen, Store& store, HoldingLists& holdings,
                                  Account& account, uint16_t kind) {
    return run_dialog_of_kind({screen, store, holdings, account}, kind);
}

TradeOutcome run_trade_change_dialog(QWidget* screen, Store& store, HoldingLists& holdings,
                                     Account& account, Transaction& record) {
    TradeOutcome outcome = TradeOutcome::unchanged;
    if (record.kind == securities_kind::opening_funds) {
        outcome = change_opening_funds(screen, store, account);
    } else {
        // The dialog must measure the record against holdings without it: a sale of all 1000 units
        // held would otherwise find 0 left to sell.
        suspend_for_change(holdings, store, record);
        outcome = run_dialog_of_kind({screen, store, holdings, account, &record}, record.kind);
        // A stored record has already been handled and a deleted one is gone, so neither may be
        // resumed.
        if (outcome == TradeOutcome::unchanged) resume_after_cancel(holdings, store, record);
    }
    rebuild_holdings(holdings, store);
    return outcome;
}

}  // namespace pw
