#include "securities_reports/fee_settings_dialog.h"

#include <QStringList>

#include "platform/device_dialog.h"
#include "platform/input_panel.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/fee_dialogs.h"
#include "securities_reports/fee_form.h"

namespace pw {
namespace {

using namespace fee_settings_dialog;

FeeFields typed_fields(const DeviceDialog& dialog) {
    FeeFields fields;
    for (size_t i = 0; i < kFeeFieldCount; ++i) fields[i] = to_u16(dialog.text(kFeeFields[i]));
    return fields;
}

// A tab past the end of a list written by other means has no schedule: the fields keep the texts
// they show, and reading them changes nothing.
void show_tab(DeviceDialog& dialog, FeeScheduleList& schedules, int tab) {
    const FeeSchedule* schedule = fee_schedule_at(schedules, tab);
    if (!schedule) return;
    const FeeFields fields = fee_fields_of(*schedule);
    for (size_t i = 0; i < kFeeFieldCount; ++i)
        dialog.set_text(kFeeFields[i], to_qstring(fields[i]));
}

void store_tab(const DeviceDialog& dialog, FeeScheduleList& schedules, int tab) {
    if (FeeSchedule* schedule = fee_schedule_at(schedules, tab))
        store_fee_fields(*schedule, typed_fields(dialog));
}

void show_tabs(DeviceDialog& dialog) {
    QStringList captions;
    for (const std::u16string_view caption : kMarketTabCaptions) captions << to_qstring(caption);
    dialog.set_items(kMarketTabs, captions);
    dialog.select(kMarketTabs, 0);
}

}  // namespace

void run_fee_settings_dialog(QWidget* screen, FeeScheduleList& schedules) {
    DeviceDialog dialog(screen, dialog_template());
    // The panel stays as the user left it (the dialog scrolls to suit either way), and goes down
    // when the dialog ends.
    dialog.leave_input_panel_alone();
    dialog.on_destroy(hide_input_panel);
    show_tabs(dialog);
    show_tab(dialog, schedules, 0);
    // The tab being left keeps what its fields hold, even if the dialog is then closed.
    dialog.on_tab_changing(kMarketTabs,
                           [&](int leaving) { store_tab(dialog, schedules, leaving); });
    dialog.on_tab_changed(kMarketTabs, [&](int now) { show_tab(dialog, schedules, now); });
    dialog.on_click(kIdOk, [&] {
        store_tab(dialog, schedules, dialog.selected(kMarketTabs));
        dialog.end(kIdOk);
    });
    // "关闭" is IDCANCEL: it ends the dialog without reading the fields.
    dialog.focus(kCommissionRate);
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
