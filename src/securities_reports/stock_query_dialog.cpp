/*
 * Runs the code query as a dialog: each confirmation searches the holdings for the typed text, and
 * a hit is carried out through a local variable.
 */
#include "securities_reports/stock_query_dialog.h"

#include "platform/device_dialog.h"
#include "platform/dialog_confirm.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/report_dialogs.h"
#include "securities_reports/stock_query.h"

namespace pw {

const Holding* run_stock_query_dialog(QWidget* screen, const HoldingLists& holdings) {
    using stock_query_dialog::kCode;
    DeviceDialog dialog(screen, stock_query_dialog::dialog_template());
    // Stays null unless a confirmation succeeds, which is how a cancelled dialog is reported.
    const Holding* found = nullptr;
    on_confirm<const Holding*, StockQueryField>(
        dialog, [&] { return find_queried_holding(holdings, to_u16(dialog.text(kCode))); },
        [](StockQueryField) { return kCode; },
        [&](const Holding* const& holding) { found = holding; });
    dialog.focus(kCode);
    ui_seam::run_dialog(dialog);
    return found;
}

}  // namespace pw
