/*
 * Connects the closing-price dialog's buttons to the entry logic, then runs it through the UI
 * seam. The click handlers share `stored` and the dialog by reference, which holds because the run
 * is modal and ends before this function returns.
 */
#include "prices/closing_price_dialog.h"

#include "platform/device_dialog.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "prices/closing_price_entry.h"
#include "resources/price_dialogs.h"

namespace pw {
namespace {

using namespace closing_price_dialog;

ClosingPriceForm form_of(const DeviceDialog& dialog) {
    return {.code = to_u16(dialog.text(kCode)),
            .name = to_u16(dialog.text(kName)),
            .price = to_u16(dialog.text(kPrice))};
}

}  // namespace

bool run_closing_price_dialog(QWidget* screen, ClosingPriceList& prices) {
    DeviceDialog dialog(screen, dialog_template());
    bool stored = false;
    dialog.on_click(kAdd, [&] {
        // A refusal leaves the dialog open with the typed fields, and `stored` stays false unless
        // a later try succeeds.
        if (const auto refused = enter_closing_price(prices, form_of(dialog), local_now())) {
            ui_seam::show_message(&dialog, *refused);
            dialog.focus(kCode);
            return;
        }
        stored = true;
        dialog.end(kAdd);
    });
    dialog.on_click(kClose, [&] { dialog.end(kClose); });
    // Only "添加" and "关闭" end this dialog: the navigation bar's "ok" and Enter do nothing.
    dialog.on_click(kIdOk, [] {});
    dialog.focus(kCode);
    ui_seam::run_dialog(dialog);
    return stored;
}

}  // namespace pw
