/*
 * Runs the dialog for moving cash into or out of the session's account. The direction is fixed by
 * the caller, so it only changes two labels and is handed on to check_cash_transfer with the typed
 * sum and note.
 */
#include <cmath>

#include "platform/qt_text.h"
#include "resources/trade_dialogs.h"
#include "securities/trade_dialogs.h"

namespace pw {

using namespace cash_transfer_dialog;

TradeOutcome run_cash_transfer_dialog(const TradeSession& session, TransferDirection direction) {
    DeviceDialog dialog(session.screen, dialog_template());
    if (direction == TransferDirection::out) {
        dialog.set_text(kDateLabel, QStringLiteral("划出时间"));
        dialog.set_text(kSumLabel, QStringLiteral("划出金额"));
    }
    if (const Transaction* record = session.under_change) {
        dialog.set_text(kNote, to_qstring(record->note));
        // The sign is dropped since the direction argument already tells it: a stored -500 is
        // shown as 500.
        show_money(dialog, kSum, std::abs(record->amount));
    }
    dialog.focus(kSum);
    return run_trade_dialog(
        dialog, session,
        [&](const Date& date) {
            return check_cash_transfer(
                session.context(), direction,
                {.date = date, .sum = text_of(dialog, kSum), .note = text_of(dialog, kNote)});
        },
        [](TradeField) { return kSum; });
}

}  // namespace pw
