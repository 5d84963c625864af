/*
 * Fills the dialog with its opening values, ties its two buttons to handlers and runs it. Each
 * press of the compute button reads the controls afresh, so no input is carried over between
 * presses, and ends in either a message or a new tax text.
 */
#include "calculators/income_tax_dialog.h"

#include "calculators/income_tax_form.h"
#include "platform/device_dialog.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/calculator_dialogs.h"

namespace pw {
namespace {

using namespace income_tax_dialog;

void show_opening(DeviceDialog& dialog) {
    QStringList kinds;
    for (const std::u16string_view name : kIncomeKindNames) kinds << to_qstring(name);
    dialog.set_items(kKind, kinds);
    dialog.select(kKind, 0);
    dialog.set_text(kIncome, QStringLiteral("0"));
    dialog.set_text(kThreshold, QStringLiteral("800"));
    dialog.set_text(kTax, QStringLiteral("计算得出"));
    // Where the handheld's dialog manager put it: the first control that takes the focus.
    dialog.focus(kKind);
}

IncomeTaxForm form_of(const DeviceDialog& dialog) {
    // The cast relies on show_opening filling the list from kIncomeKindNames, whose order matches
    // IncomeKind: row 4 is labour.
    return {.kind = static_cast<IncomeKind>(dialog.selected(kKind)),
            .income = to_u16(dialog.text(kIncome)),
            .threshold = to_u16(dialog.text(kThreshold))};
}

// A refusal leaves the focus where it is.
void compute(DeviceDialog& dialog) {
    const auto computed = compute_income_tax(form_of(dialog));
    if (const auto* refusal = std::get_if<Refusal<IncomeTaxField>>(&computed)) {
        ui_seam::show_message(&dialog, refusal->message);
        return;
    }
    dialog.show_result(kTax, to_qstring(std::get<std::u16string>(computed)));
}

}  // namespace

void run_income_tax_calculator(QWidget* screen) {
    DeviceDialog dialog(screen, dialog_template());
    show_opening(dialog);
    // Both handlers hold a reference to the local dialog, so they must not be called once this
    // function has returned.
    dialog.on_click(kCompute, [&] { compute(dialog); });
    dialog.on_click(kClose, [&] { dialog.end(kClose); });
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
