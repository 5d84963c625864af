/*
 * Runs the bonus share dialog: a code, a quantity and a note go as typed text to
 * check_bonus_shares whenever run_trade_dialog asks with a date. A record under change fills the
 * same three controls first.
 */
#include "platform/qt_text.h"
#include "resources/trade_dialogs.h"
#include "securities/trade_dialogs.h"

namespace pw {
namespace {

using namespace bonus_share_dialog;

void show_record(DeviceDialog& dialog, const Transaction& record) {
    dialog.set_text(kNote, to_qstring(record.note));
    dialog.set_text(kCode, to_qstring(record.code));
    show_count(dialog, kQuantity, record.quantity);
}

}  // namespace

TradeOutcome run_bonus_share_dialog(const TradeSession& session) {
    DeviceDialog dialog(session.screen, dialog_template());
    start_on_codes_held(dialog, kCode, session, true);
    // Comes after start_on_codes_held so that the record's own code is what finally stands in
    // kCode.
    if (session.under_change) show_record(dialog, *session.under_change);
    return run_trade_dialog(
        dialog, session,
        [&](const Date& date) {
            // The texts are read at the moment of the check, so edits made since the dialog opened
            // count.
            return check_bonus_shares(session.context(), {.date = date,
                                                          .code = text_of(dialog, kCode),
                                                          .quantity = text_of(dialog, kQuantity),
                                                          .note = text_of(dialog, kNote)});
        },
        [](TradeField field) { return field == TradeField::quantity ? kQuantity : kCode; });
}

}  // namespace pw
