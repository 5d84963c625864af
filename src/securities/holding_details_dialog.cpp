/*
 * Shows the figures of one holding in a dialog that takes no input. holding_figures derives the
 * profits, break-even price and yield from the holding and the fee schedules, show_figures writes
 * them beside the stored values, and only then is the dialog run.
 */
#include "securities/holding_details_dialog.h"

#include "platform/device_dialog.h"
#include "platform/figure_fields.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/securities_dialogs.h"
#include "securities/holding_figures.h"

namespace pw {
namespace {

using namespace holding_details_dialog;

void show_figures(DeviceDialog& dialog, const Holding& holding, const HoldingFigures& figures) {
    dialog.set_text(kCode, to_qstring(holding.code));
    dialog.set_text(kName, to_qstring(holding.name));
    show_count(dialog, kQuantity, holding.quantity);
    show_money(dialog, kCost, holding.cost);
    show_money(dialog, kMarketValue, holding.market_value);
    show_money(dialog, kFloatingProfit, figures.floating_profit);
    show_money(dialog, kProfitAfterFees, figures.profit_after_fees);
    show_money(dialog, kAveragePrice, holding.average_price);
    show_money(dialog, kClosePrice, holding.close_price);
    show_money(dialog, kBreakEvenPrice, figures.break_even_price);
    // Already a percentage, so it goes through the money format unscaled: a profit after fees of
    // 1877.00 on a cost of 10056.00 appears as 18.67.
    show_money(dialog, kYield, figures.yield_percent);
}

}  // namespace

void run_holding_details_dialog(QWidget* screen, const FeeScheduleList& schedules,
                                const Holding& holding) {
    DeviceDialog dialog(screen, holding_details_dialog::dialog_template());
    // Worked out once on opening; nothing here refreshes the controls while the dialog is up.
    show_figures(dialog, holding, holding_figures(schedules, holding));
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
