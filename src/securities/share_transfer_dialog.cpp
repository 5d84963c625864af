/*
 * Runs the dialog that moves securities into or out of an account. Its controls are prepared
 * first, filled from the stored record when one is being changed. Then run_trade_dialog gets two
 * callbacks: one passes the control texts to check_share_transfer, the other maps a refused field
 * to the control to focus. Quantities are shown without their sign, because the check derives it
 * again from the direction.
 */
#include <cmath>

#include "platform/qt_text.h"
#include "resources/trade_dialogs.h"
#include "securities/trade_dialogs.h"

namespace pw {
namespace {

using namespace share_transfer_dialog;

void show_record(DeviceDialog& dialog, const Transaction& record) {
    dialog.set_text(kCode, to_qstring(record.code));
    dialog.set_text(kNote, to_qstring(record.note));
    show_count(dialog, kQuantity, std::abs(record.quantity));
    show_money(dialog, kCostAmount, record.other_amount);
}

int control_of(TradeField field) {
    switch (field) {
        case TradeField::quantity:
            return kQuantity;
        case TradeField::amount:
            return kCostAmount;
        default:
            return kCode;
    }
}

}  // namespace

// Securities moved out leave at what they cost: the cost field is hidden, its label stays.
TradeOutcome run_share_transfer_dialog(const TradeSession& session, TransferDirection direction) {
    DeviceDialog dialog(session.screen, dialog_template());
    if (direction == TransferDirection::out) {
        dialog.set_text(kDateLabel, QStringLiteral("划出时间"));
        // Although hidden, the field is still read below, so a record under change hands its
        // stored cost to the check.
        dialog.show_control(kCostAmount, false);
    }
    if (session.under_change) show_record(dialog, *session.under_change);
    dialog.focus(kCode);
    return run_trade_dialog(
        dialog, session,
        [&](const Date& date) {
            return check_share_transfer(session.context(), direction,
                                        {.date = date,
                                         .code = text_of(dialog, kCode),
                                         .quantity = text_of(dialog, kQuantity),
                                         .cost_amount = text_of(dialog, kCostAmount),
                                         .note = text_of(dialog, kNote)});
        },
        control_of);
}

}  // namespace pw
