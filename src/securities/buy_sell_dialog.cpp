#include <cmath>

#include "platform/qt_text.h"
#include "resources/trade_dialogs.h"
#include "securities/trade_dialogs.h"

namespace pw {
namespace {

using namespace buy_sell_dialog;

// The template's labels are the purchase's; a sale drops their colon with the word.
void show_sale_labels(DeviceDialog& dialog) {
    dialog.set_text(kDateLabel, QStringLiteral("卖出时间"));
    dialog.set_text(kPriceLabel, QStringLiteral("卖出价格"));
    dialog.set_text(kQuantityLabel, QStringLiteral("卖出数量"));
}

void show_record(DeviceDialog& dialog, const Transaction& record) {
    dialog.set_text(kCode, to_qstring(record.code));
    show_count(dialog, kQuantity, std::abs(record.quantity));
    show_money(dialog, kPrice, record.price);
    show_money(dialog, kAmountTotal, std::abs(record.other_amount));
    show_money(dialog, kFees, record.fees);
    show_money(dialog, kCommission, record.commission);
    dialog.set_text(kNote, to_qstring(record.note));
}

// The three totals as last worked out, from the record shown or by the automatic totals.
struct ShownTotals {
    QString fees, commission, amount_total;

    static ShownTotals of(const DeviceDialog& dialog) {
        return {dialog.text(kFees), dialog.text(kCommission), dialog.text(kAmountTotal)};
    }
    friend bool operator==(const ShownTotals&, const ShownTotals&) = default;
};

// "金额合计" getting the focus fills in the fees and the total of what is typed so far.
void fill_totals(DeviceDialog& dialog, const TradeSession& session, TradeDirection direction) {
    const auto totals =
        buy_sell_automatic_totals(session.context(), direction, text_of(dialog, kCode),
                                  text_of(dialog, kPrice), text_of(dialog, kQuantity));
    if (!totals) return;
    dialog.set_text(kFees, to_qstring(totals->fees));
    dialog.set_text(kCommission, to_qstring(totals->commission));
    dialog.set_text(kAmountTotal, to_qstring(totals->amount_total));
}

// Totals worked out for other inputs would be stored as they stand: once the code, price or
// quantity is edited, totals nobody typed are emptied, and "确定" or the next focus on "金额合计"
// works them out again. Totals the user typed stay.
void forget_worked_out_totals(DeviceDialog& dialog, const ShownTotals& worked_out) {
    if (ShownTotals::of(dialog) != worked_out) return;
    for (const int id : {kFees, kCommission, kAmountTotal}) dialog.set_text(id, QString());
}

int control_of(TradeField field) {
    switch (field) {
        case TradeField::quantity:
            return kQuantity;
        case TradeField::amount_total:
            return kAmountTotal;
        default:
            return kCode;
    }
}

}  // namespace

TradeOutcome run_buy_sell_dialog(const TradeSession& session, TradeDirection direction) {
    DeviceDialog dialog(session.screen, dialog_template());
    if (direction == TradeDirection::sell) show_sale_labels(dialog);
    if (session.under_change) {
        show_record(dialog, *session.under_change);
        dialog.leave_input_panel_alone();
    }
    ShownTotals worked_out = ShownTotals::of(dialog);
    dialog.on_focus(kAmountTotal, [&] {
        fill_totals(dialog, session, direction);
        worked_out = ShownTotals::of(dialog);
    });
    for (const int basis : {kCode, kPrice, kQuantity})
        dialog.on_edit(basis, [&] { forget_worked_out_totals(dialog, worked_out); });
    dialog.focus(kCode);
    return run_trade_dialog(
        dialog, session,
        [&](const Date& date) {
            return check_buy_sell(session.context(), direction,
                                  {.date = date,
                                   .code = text_of(dialog, kCode),
                                   .price = text_of(dialog, kPrice),
                                   .quantity = text_of(dialog, kQuantity),
                                   .amount_total = text_of(dialog, kAmountTotal),
                                   .commission = text_of(dialog, kCommission),
                                   .fees = text_of(dialog, kFees),
                                   .note = text_of(dialog, kNote)});
        },
        control_of);
}

}  // namespace pw
