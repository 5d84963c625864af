/*
 * Runs the dialog that records a transfer between the session's account and another one. The
 * counterparts are worked out once and their positions become the values of the list items, so
 * filling the list, preselecting an entry and reading the choice back all depend on that one
 * unchanged vector. A record under change is shown as the session's account sees it, with its sign
 * turned into the in or out choice. run_trade_dialog then calls back with a date to get the typed
 * input checked, and with a field to learn which control belongs to it.
 */
#include <algorithm>
#include <cmath>

#include "platform/qt_text.h"
#include "resources/trade_dialogs.h"
#include "securities/trade_dialogs.h"

namespace pw {
namespace {

using namespace account_transfer_dialog;

// The current account's side of a transfer: it may be either end of the record.
double own_side(const Transaction& record, const Account& account) {
    return record.account == &account ? record.amount : record.other_amount;
}

// Picks the opposite end to own_side. Both compare addresses, so the account passed in has to be
// the very object the record points to; an equal copy would be taken for the other end.
const Account* other_end(const Transaction& record, const Account& account) {
    return record.account == &account ? record.other_account : record.account;
}

void show_record(DeviceDialog& dialog, const Transaction& record, const Account& account,
                 const std::vector<Account*>& counterparts) {
    dialog.set_text(kNote, to_qstring(record.note));
    const double side = own_side(record, account);
    // The sum is shown without its sign because the two direction buttons carry it: a side of -500
    // becomes 500 with kOut checked. Zero counts as incoming.
    show_money(dialog, kSum, std::abs(side));
    dialog.check(kIn, side >= 0);
    dialog.check(kOut, side < 0);
    const auto listed =
        std::find(counterparts.begin(), counterparts.end(), other_end(record, account));
    // When the record's other account is not in the list, the entry selected before stays
    // selected.
    if (listed != counterparts.end())
        dialog.select(kCounterpart, static_cast<int>(listed - counterparts.begin()));
}

// An index outside the list, such as -1 for no choice, gives nullptr, so the check receives a
// missing counterpart and the vector is not read out of bounds.
Account* chosen_counterpart(const DeviceDialog& dialog, const std::vector<Account*>& counterparts) {
    const int64_t index = dialog.selected_value(kCounterpart);
    return index >= 0 && index < static_cast<int64_t>(counterparts.size())
               ? counterparts[static_cast<size_t>(index)]
               : nullptr;
}

int control_of(TradeField field) {
    return field == TradeField::counterpart ? kCounterpart : kSum;
}

}  // namespace

TradeOutcome run_account_transfer_dialog(const TradeSession& session) {
    DeviceDialog dialog(session.screen, dialog_template());
    const std::vector<Account*> counterparts =
        transfer_counterparts(session.store.accounts, session.account);
    for (size_t i = 0; i < counterparts.size(); ++i)
        dialog.add_item(kCounterpart, to_qstring(counterparts[i]->name), static_cast<int64_t>(i));
    // These defaults are for a new transfer and have to come before show_record, which overrides
    // them; the list must also be filled by then, or there is no entry to select.
    dialog.select(kCounterpart, counterparts.empty() ? -1 : 0);
    dialog.check(kIn, true);
    if (session.under_change) {
        show_record(dialog, *session.under_change, session.account, counterparts);
        dialog.leave_input_panel_alone();
    }
    dialog.focus(kCounterpart);
    return run_trade_dialog(
        dialog, session,
        [&](const Date& date) {
            return check_account_transfer(
                session.context(), {.date = date,
                                    .counterpart = chosen_counterpart(dialog, counterparts),
                                    .sum = text_of(dialog, kSum),
                                    .direction = dialog.is_checked(kOut) ? TransferDirection::out
                                                                         : TransferDirection::in,
                                    .note = text_of(dialog, kNote)});
        },
        control_of);
}

}  // namespace pw
