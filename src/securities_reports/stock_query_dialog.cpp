#include "securities_reports/stock_query_dialog.h"

#include "platform/device_dialog.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/report_dialogs.h"
#include "securities_reports/stock_query.h"

namespace pw {

const Holding* run_stock_query_dialog(QWidget* screen, const HoldingLists& holdings) {
    using stock_query_dialog::kCode;
    DeviceDialog dialog(screen, stock_query_dialog::dialog_template());
    const Holding* found = nullptr;
    dialog.on_click(kIdOk, [&] {
        const auto result = find_queried_holding(holdings, to_u16(dialog.text(kCode)));
        if (const auto* refused = std::get_if<UserMessage>(&result)) {
            ui_seam::show_message(&dialog, *refused);
            dialog.focus(kCode);
            return;
        }
        found = std::get<const Holding*>(result);
        dialog.end(kIdOk);
    });
    dialog.focus(kCode);
    ui_seam::run_dialog(dialog);
    return found;
}

}  // namespace pw
