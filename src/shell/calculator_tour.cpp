/*
 * Photographs the calculator dialogs with sample figures in them. Each step dispatches the menu
 * command a user would choose, fills the dialog that opens, presses its compute button and has the
 * camera write the picture. The steps run one after another whatever the earlier ones returned,
 * and the result is true only if every picture was written.
 */
#include "shell/calculator_tour.h"

#include <QAbstractButton>

#include "platform/device_dialog.h"
#include "platform/ui_seam.h"
#include "resources/calculator_dialogs.h"
#include "resources/deposit_dialogs.h"
#include "resources/loan_dialogs.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "shell/tour_camera.h"

namespace pw {
namespace {

// Empties the field first, so that the typed keys replace its text instead of being added to it.
void retype(DeviceDialog& dialog, int field, const QString& keys) {
    dialog.set_text(field, QString());
    dialog.type(field, keys);
}

// A mortgage of 100,000 at 8 % over ten years, and its schedule opened from the calculator.
bool take_loan(TourCamera& tour, Shell& shell) {
    using namespace loan_calculator_dialog;
    // Lives outside the scripts because both of them write to it; it is read after the dispatch,
    // when the dialogs are closed.
    bool all = true;
    ui_seam::script_dialog(107, [&](DeviceDialog& dialog) {
        qobject_cast<QAbstractButton*>(dialog.control(kSolvePayment))->click();
        retype(dialog, kPrincipal, QStringLiteral("100000"));
        retype(dialog, kAnnualRate, QStringLiteral("8"));
        retype(dialog, kTerm, QStringLiteral("120"));
        dialog.press(kCompute);
        all = tour.take(QStringLiteral("107-loan")) && all;
        // Registered while dialog 107 is still up and before its schedule button is pressed, since
        // that press opens dialog 109.
        ui_seam::script_dialog(109, [&](DeviceDialog& schedule) {
            all = tour.take(QStringLiteral("109-repayment-schedule")) && all;
            schedule.end(kIdOk);
        });
        dialog.press(kSchedule);
        dialog.end(kClose);
    });
    shell.dispatch(command::kLoanCalculator);
    return all;
}

bool take_deposit(TourCamera& tour, Shell& shell) {
    return tour.take_dialog(
        106, QStringLiteral("106-deposit"), [&] { shell.dispatch(command::kDepositCalculator); },
        [](DeviceDialog& dialog) {
            retype(dialog, deposit_dialog::kAmount, QStringLiteral("10000"));
            dialog.press(deposit_dialog::kCompute);
        });
}

bool take_currency(TourCamera& tour, Shell& shell) {
    return tour.take_dialog(
        108, QStringLiteral("108-currency"), [&] { shell.dispatch(command::kCurrencyCalculator); },
        [](DeviceDialog& dialog) {
            retype(dialog, currency_calculator_dialog::kRenminbi, QStringLiteral("827"));
            dialog.press(currency_calculator_dialog::kCompute);
        });
}

bool take_income_tax(TourCamera& tour, Shell& shell) {
    return tour.take_dialog(
        434, QStringLiteral("434-income-tax"),
        [&] { shell.dispatch(command::kIncomeTaxCalculator); },
        [](DeviceDialog& dialog) {
            retype(dialog, income_tax_dialog::kIncome, QStringLiteral("5000"));
            dialog.press(income_tax_dialog::kCompute);
        });
}

}  // namespace

bool take_calculator_screens(TourCamera& tour, Shell& shell) {
    bool all = take_loan(tour, shell);
    // The call stands before the &&, so a failed picture does not skip the next calculator.
    all = take_deposit(tour, shell) && all;
    all = take_currency(tour, shell) && all;
    return take_income_tax(tour, shell) && all;
}

}  // namespace pw
