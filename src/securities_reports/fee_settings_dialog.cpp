#include "securities_reports/fee_settings_dialog.h"

#include <QStringList>
#include <iterator>

#include "platform/device_dialog.h"
#include "platform/input_panel.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/fee_dialogs.h"
#include "securities/fee_schedules.h"
#include "securities_reports/fee_form.h"

namespace pw {
namespace {

using namespace fee_settings_dialog;

FeeFields typed_fields(const DeviceDialog& dialog) {
    FeeFields fields;
    for (size_t i = 0; i < kFeeFieldCount; ++i) fields[i] = to_u16(dialog.text(kFeeFields[i]));
    return fields;
}

// The transfer fee's field holds currency units per 1,000 units or a fraction of the value.
void name_transfer_fee(DeviceDialog& dialog) {
    dialog.set_text(kTransferFeeLabel, dialog.is_checked(kTransferFeeOnValue)
                                           ? QStringLiteral("过户费率:")
                                           : QStringLiteral("过户费‰:"));
}

void show_schedule(DeviceDialog& dialog, const FeeSchedule& schedule) {
    const FeeFields fields = fee_fields_of(schedule);
    for (size_t i = 0; i < kFeeFieldCount; ++i)
        dialog.set_text(kFeeFields[i], to_qstring(fields[i]));
    const FeeRuleBoxes boxes = fee_rule_boxes_of(schedule);
    dialog.check(kStampTaxOnSales, boxes.stamp_tax_on_sales_only);
    dialog.check(kTransferFeeOnValue, boxes.transfer_fee_on_value);
    name_transfer_fee(dialog);
}

// A tab past the end of a list written by other means has no schedule: the fields keep the texts
// they show, and reading them changes nothing.
void show_tab(DeviceDialog& dialog, FeeScheduleList& schedules, int tab) {
    if (const FeeSchedule* schedule = fee_schedule_at(schedules, tab))
        show_schedule(dialog, *schedule);
}

void store_tab(const DeviceDialog& dialog, FeeScheduleList& schedules, int tab) {
    FeeSchedule* schedule = fee_schedule_at(schedules, tab);
    if (!schedule) return;
    store_fee_fields(*schedule, typed_fields(dialog));
    store_fee_rule_boxes(
        *schedule, {dialog.is_checked(kStampTaxOnSales), dialog.is_checked(kTransferFeeOnValue)});
}

// Today's rules for the tab's market type fill the tab; like typing, they are stored by "确定"
// or a tab change.
void show_current_rates(DeviceDialog& dialog) {
    const int tab = dialog.selected(kMarketTabs);
    if (tab < 0 || tab >= static_cast<int>(std::size(kMarketTabCaptions))) return;
    if (const FeeSchedule* current =
            current_fee_schedule(kMarketTabCaptions[static_cast<size_t>(tab)]))
        show_schedule(dialog, *current);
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
    dialog.on_click(kTransferFeeOnValue, [&] { name_transfer_fee(dialog); });
    dialog.on_click(kCurrentRates, [&] { show_current_rates(dialog); });
    dialog.on_click(kIdOk, [&] {
        store_tab(dialog, schedules, dialog.selected(kMarketTabs));
        dialog.end(kIdOk);
    });
    // "关闭" is IDCANCEL: it ends the dialog without reading the fields.
    dialog.focus(kCommissionRate);
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
