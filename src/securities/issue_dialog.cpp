/*
 * Runs the entry dialog for shares taken up in a rights issue or a new issue. It prepares the
 * controls, fills them from the record when one is under change, and hands the rest to
 * run_trade_dialog with two callbacks: one turns the typed text into a check by check_issue, the
 * other finds the control for a field.
 */
#include <cmath>

#include "platform/qt_text.h"
#include "resources/trade_dialogs.h"
#include "securities/trade_dialogs.h"

namespace pw {
namespace {

using namespace issue_dialog;

void show_record(DeviceDialog& dialog, const Transaction& record) {
    dialog.set_text(kNote, to_qstring(record.note));
    dialog.set_text(kCode, to_qstring(record.code));
    show_count(dialog, kQuantity, record.quantity);
    show_money(dialog, kPrice, record.price);
    // Money paid out is stored as a negative amount; the dialog shows it without the sign.
    show_money(dialog, kAmount, std::abs(record.other_amount));
}

int control_of(TradeField field) {
    switch (field) {
        case TradeField::quantity:
            return kQuantity;
        case TradeField::amount:
            return kAmount;
        // Fields other than quantity and amount lead to the code control.
        default:
            return kCode;
    }
}

}  // namespace

// Rights issues and new issues share the dialog; its caption names the one it opened for.
TradeOutcome run_issue_dialog(const TradeSession& session, IssueKind kind) {
    DeviceDialog dialog(session.screen, dialog_template());
    if (kind == IssueKind::new_issue) dialog.set_caption(QStringLiteral("新股申购"));
    start_on_codes_held(dialog, kCode, session, false);
    if (session.under_change) {
        // Comes after the list of held codes is set up, so the record's own code is written last.
        show_record(dialog, *session.under_change);
        dialog.leave_input_panel_alone();
    }
    return run_trade_dialog(
        dialog, session,
        [&](const Date& date) {
            // The controls are read anew on each call, so the check sees the text as it stands
            // then.
            return check_issue(session.context(), kind,
                               {.date = date,
                                .code = text_of(dialog, kCode),
                                .price = text_of(dialog, kPrice),
                                .quantity = text_of(dialog, kQuantity),
                                .amount = text_of(dialog, kAmount),
                                .note = text_of(dialog, kNote)});
        },
        control_of);
}

}  // namespace pw
