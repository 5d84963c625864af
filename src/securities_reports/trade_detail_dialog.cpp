/*
 * Shows one trade in a dialog: the trade is first turned into display values, which are written
 * into the fields before the dialog runs. Nothing is read back afterwards, so the trade stays
 * unchanged.
 */
#include "securities_reports/trade_detail_dialog.h"

#include "platform/figure_fields.h"
#include "platform/ui_seam.h"
#include "resources/report_dialogs.h"
#include "securities_reports/trade_detail.h"

namespace pw {
namespace {

using namespace trade_detail_dialog;

void show_detail(DeviceDialog& dialog, const TradeDetail& detail) {
    dialog.set_date(kDate, detail.date);
    dialog.set_text(kActivity, to_qstring(detail.activity));
    dialog.set_text(kCode, to_qstring(detail.code));
    dialog.set_text(kName, to_qstring(detail.name));
    // The quantity is shown as a count and the four figures after it as money.
    show_count(dialog, kQuantity, detail.quantity);
    show_money(dialog, kPrice, detail.price);
    show_money(dialog, kFees, detail.fees);
    show_money(dialog, kAmount, detail.amount);
    show_money(dialog, kProfit, detail.profit);
}

}  // namespace

void run_trade_detail_dialog(QWidget* screen, const ClosingPriceList& prices,
                             const Transaction& trade) {
    DeviceDialog dialog(screen, trade_detail_dialog::dialog_template());
    show_detail(dialog, trade_detail(trade, prices));
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
