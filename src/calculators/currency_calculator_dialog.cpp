/*
 * Runs the currency calculator as a modal dialog over the caller's currency table. The list's
 * entries and the Choices vector are built in the same order, so a selected index leads back to
 * its currency. A press of the compute button gathers the controls into a ConversionForm, has
 * convert_currency do the arithmetic, and then either fills the target field or shows the refusal
 * and moves the focus.
 */
#include "calculators/currency_calculator_dialog.h"

#include <vector>

#include "calculators/currency_conversion.h"
#include "platform/device_dialog.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/calculator_dialogs.h"

namespace pw {
namespace {

using namespace currency_calculator_dialog;

// The currencies in the order the list shows them.
using Choices = std::vector<const Currency*>;

// Serves both for the field a result goes to and for the one a refusal points at. The currency
// case leaves the switch for the final return, which also gives the function a value on every
// path.
int control_of(ConversionField field) {
    switch (field) {
        case ConversionField::renminbi:
            return kRenminbi;
        case ConversionField::currency_amount:
            return kCurrencyAmount;
        case ConversionField::currency:
            break;
    }
    return kCurrency;
}

void show_opening(DeviceDialog& dialog, const Choices& choices) {
    QStringList names;
    for (const Currency* currency : choices) names << to_qstring(currency->name);
    dialog.set_items(kCurrency, names);
    if (!choices.empty()) dialog.select(kCurrency, 0);
    dialog.check(kToCurrency, true);
    dialog.focus(kRenminbi);
}

// With nothing selected the index falls outside the range and the currency becomes null, as with
// an empty table. That is passed on for convert_currency to refuse.
ConversionForm form_of(const DeviceDialog& dialog, const Choices& choices) {
    const int chosen = dialog.selected(kCurrency);
    return {.renminbi = to_u16(dialog.text(kRenminbi)),
            .currency_amount = to_u16(dialog.text(kCurrencyAmount)),
            .currency = chosen >= 0 && chosen < static_cast<int>(choices.size()) ? choices[chosen]
                                                                                 : nullptr,
            .direction = dialog.is_checked(kToRenminbi) ? ConversionDirection::to_renminbi
                                                        : ConversionDirection::to_currency};
}

void show_conversion(DeviceDialog& dialog, const Conversion& conversion) {
    const int field = control_of(conversion.target);
    dialog.show_result(field, to_qstring(conversion.text));
}

void compute(DeviceDialog& dialog, const Choices& choices) {
    const auto converted = convert_currency(form_of(dialog, choices));
    if (const auto* refusal = std::get_if<Refusal<ConversionField>>(&converted)) {
        // The focus is moved after the message, once the user has answered it.
        ui_seam::show_message(&dialog, refusal->message);
        dialog.focus(control_of(refusal->field));
        return;
    }
    show_conversion(dialog, std::get<Conversion>(converted));
}

}  // namespace

void run_currency_calculator(QWidget* screen, const CurrencyTable& currencies) {
    DeviceDialog dialog(screen, dialog_template());
    Choices choices;
    // The pointers refer into the caller's table, which must not change while the dialog runs.
    for (const Currency& currency : currencies) choices.push_back(&currency);
    show_opening(dialog, choices);
    dialog.on_click(kCompute, [&] { compute(dialog, choices); });
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
