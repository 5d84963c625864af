/*
 * Runs the time deposit calculator: it fills the dialog, ties handlers to the term list, the mode
 * list and the compute button, and then hands over to the user. Choosing a term writes its rate,
 * choosing a mode swaps the terms, and computing turns the controls into a form that yields a
 * total or a refusal. The controls hold all the state, and the handlers read the mode and term
 * back from them by position.
 */
#include "calculators/deposit_dialog.h"

#include <QSignalBlocker>
#include <variant>

#include "calculators/deposit_form.h"
#include "calculators/deposit_terms.h"
#include "platform/device_dialog.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/deposit_dialogs.h"

namespace pw {
namespace {

using namespace deposit_dialog;

// The list position is cast straight to the enum, so the mode names must stand in the order of the
// enum's values.
DepositMode chosen_mode(const DeviceDialog& dialog) {
    return static_cast<DepositMode>(dialog.selected(kMode));
}

// Valid only while the term list shows the terms of the chosen mode and one of them is selected,
// since the position indexes that mode's terms without a check.
const DepositTerm& chosen_term(const DeviceDialog& dialog) {
    return deposit_terms(chosen_mode(dialog))[static_cast<size_t>(dialog.selected(kTerm))];
}

// The handheld tells the dialog only of the user's choices: filling the list in code must not
// write a rate.
void show_terms(DeviceDialog& dialog, DepositMode mode) {
    const QSignalBlocker quiet(dialog.control(kTerm));
    QStringList texts;
    for (const DepositTerm& term : deposit_terms(mode)) texts << to_qstring(term.text);
    dialog.set_items(kTerm, texts);
    dialog.select(kTerm, 0);
}

void show_default_rate(DeviceDialog& dialog) {
    dialog.set_text(kRate, to_qstring(default_rate_text(chosen_term(dialog))));
}

// A mode change offers its own terms and names the amount anew; the rate stays as it is.
void show_mode(DeviceDialog& dialog) {
    const DepositMode mode = chosen_mode(dialog);
    show_terms(dialog, mode);
    dialog.set_text(kAmountLabel, to_qstring(deposit_amount_label(mode)));
}

DepositForm form_of(const DeviceDialog& dialog) {
    return {.deposit_date = dialog.date(kDepositDate),
            .mode = chosen_mode(dialog),
            .months = chosen_term(dialog).months,
            .rate = to_u16(dialog.text(kRate)),
            .amount = to_u16(dialog.text(kAmount)),
            .tax = dialog.is_checked(kTax)};
}

void show_total(DeviceDialog& dialog, const std::u16string& total) {
    dialog.show_result(kTotal, to_qstring(total));
}

void compute(DeviceDialog& dialog) {
    const CheckResult<DepositInputs, DepositField> read = read_deposit_form(form_of(dialog));
    // A refusal returns before the total is written, so an earlier total stays on show.
    if (const auto* refusal = std::get_if<Refusal<DepositField>>(&read)) {
        ui_seam::show_message(&dialog, refusal->message);
        dialog.focus(refusal->field == DepositField::rate ? kRate : kAmount);
        return;
    }
    show_total(dialog, deposit_total_text(std::get<DepositInputs>(read)));
}

void show_opening(DeviceDialog& dialog) {
    dialog.set_date(kDepositDate, local_now());
    QStringList modes;
    for (const std::u16string_view mode : kDepositModeNames) modes << to_qstring(mode);
    dialog.set_items(kMode, modes);
    // The mode is selected before the rate is filled in, because the rate is looked up through
    // both the chosen mode and the chosen term.
    dialog.select(kMode, static_cast<int>(DepositMode::lump_sum));
    show_terms(dialog, DepositMode::lump_sum);
    show_default_rate(dialog);
    dialog.check(kTax, true);
}

}  // namespace

void run_deposit_calculator(QWidget* screen) {
    DeviceDialog dialog(screen, deposit_dialog::dialog_template());
    // The opening values go in before the handlers are connected, so filling the lists does not
    // set them off.
    show_opening(dialog);
    dialog.on_selection_change(kTerm, [&dialog] { show_default_rate(dialog); });
    dialog.on_selection_change(kMode, [&dialog] { show_mode(dialog); });
    dialog.on_click(kCompute, [&dialog] { compute(dialog); });
    dialog.focus(kAmount);
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
