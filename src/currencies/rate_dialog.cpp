/*
 * Runs the dialog that adds, changes or deletes a currency and reports how it ended. The controls
 * are filled from a form and the handlers for OK and delete are attached before the dialog runs;
 * they record the outcome in a local variable, which is returned once the dialog has ended. Checks
 * and message texts come from the form functions.
 */
#include "currencies/rate_dialog.h"

#include "currencies/rate_form.h"
#include "platform/device_dialog.h"
#include "platform/dialog_confirm.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/currency_dialogs.h"

namespace pw {
namespace {

using namespace rate_dialog;

void show_form(DeviceDialog& dialog, const RateForm& form, bool editing) {
    dialog.set_text(kTitle,
                    editing ? QStringLiteral("修改外币汇率") : QStringLiteral("增加外币汇率"));
    dialog.install_numeric_filter(kRate);
    dialog.set_text(kName, to_qstring(form.name));
    dialog.set_text(kRate, to_qstring(form.rate));
    dialog.show_control(kDelete, editing);
    dialog.focus(editing ? kRate : kName);
}

// Takes the texts exactly as they stand; the check decides about blanks and turns the rate into a
// number.
RateForm form_of(const DeviceDialog& dialog) {
    return {.name = to_u16(dialog.text(kName)), .rate = to_u16(dialog.text(kRate))};
}

}  // namespace

RateDialogResult run_rate_dialog(QWidget* screen, CurrencyTable& currencies, Currency* editing,
                                 std::function<void()> before_delete) {
    DeviceDialog dialog(screen, rate_dialog::dialog_template());
    show_form(dialog, rate_form_of(editing), editing != nullptr);
    // Stays as it is unless a save or a confirmed delete changes it.
    RateDialogResult result = RateDialogResult::closed;
    // The controls are read anew at each OK, and a refusal sends the focus to the name whichever
    // field was at fault.
    on_confirm<CurrencyToSave, RateField>(
        dialog, [&] { return check_rate_form(currencies, form_of(dialog), editing); },
        [](RateField) { return kName; },
        [&](const CurrencyToSave& currency) {
            if (save_currency(currencies, currency)) result = RateDialogResult::saved;
        });
    dialog.on_click(kDelete, [&] {
        // Cancel leaves the dialog open as it was.
        if (ui_seam::show_message(&dialog, delete_currency_question(), MessageButtons::ok_cancel) !=
            MessageAnswer::ok) {
            return;
        }
        if (before_delete) before_delete();
        // After this call `editing` may refer to a removed record, so the steps below use only the
        // result.
        const CurrencyDeleteResult deleted = delete_currency_from_dialog(currencies, editing);
        if (const auto message = delete_currency_message(deleted)) {
            ui_seam::show_message(&dialog, *message);
        }
        result = deleted == CurrencyDeleteResult::done ? RateDialogResult::deleted
                                                       : RateDialogResult::delete_refused;
        dialog.end(kDelete);
    });
    ui_seam::run_dialog(dialog);
    return result;
}

}  // namespace pw
