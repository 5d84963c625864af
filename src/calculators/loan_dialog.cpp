#include "calculators/loan_dialog.h"

#include <QAbstractButton>
#include <optional>

#include "calculators/loan_inputs.h"
#include "calculators/loan_solving.h"
#include "calculators/repayment_schedule.h"
#include "calculators/repayment_schedule_dialog.h"
#include "platform/device_dialog.h"
#include "platform/input_panel.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/loan_dialogs.h"

namespace pw {
namespace {

using namespace loan_calculator_dialog;

constexpr char16_t kPlaceholder[] = u"计算值";
constexpr char16_t kStartRate[] = u"8.00";

struct Reset {
    int field;
    const char16_t* text;
};

// A solve mode: its radio button, the field that gets the placeholder and the result, and what the
// other fields go back to when they still show the placeholder of another mode.
struct SolveMode {
    int radio;
    LoanSolveMode mode;
    int solved;
    Reset resets[2];
};

constexpr SolveMode kSolveModes[] = {
    {kSolvePrincipal,
     LoanSolveMode::principal,
     kPrincipal,
     {{kPayment, u"0"}, {kAnnualRate, kStartRate}}},
    {kSolvePayment,
     LoanSolveMode::payment,
     kPayment,
     {{kPrincipal, u"0"}, {kAnnualRate, kStartRate}}},
    {kSolveRate, LoanSolveMode::rate, kAnnualRate, {{kPrincipal, u"0"}, {kPayment, u"0"}}},
};

void write(DeviceDialog& dialog, int field, const std::u16string& text) {
    dialog.set_text(field, to_qstring(text));
}

void choose(DeviceDialog& dialog, const SolveMode& mode) {
    dialog.check(mode.radio, true);
    for (const Reset& reset : mode.resets) {
        if (dialog.text(reset.field) == to_qstring(kPlaceholder))
            write(dialog, reset.field, reset.text);
    }
    write(dialog, mode.solved, kPlaceholder);
}

const SolveMode& chosen_mode(const DeviceDialog& dialog) {
    for (const SolveMode& mode : kSolveModes) {
        if (dialog.is_checked(mode.radio)) return mode;
    }
    return kSolveModes[1];
}

LoanForm form_of(const DeviceDialog& dialog) {
    return {.principal = to_u16(dialog.text(kPrincipal)),
            .annual_rate = to_u16(dialog.text(kAnnualRate)),
            .term = to_u16(dialog.text(kTerm)),
            .frequency = dialog.selected(kFrequency),
            .payment = to_u16(dialog.text(kPayment))};
}

// A result stands only beside the inputs it was computed from.
void clear_result(DeviceDialog& dialog) {
    write(dialog, chosen_mode(dialog).solved, u"");
}

// The inputs, or none once the refusal has been shown and the focus is back on its field.
std::optional<LoanInputs> checked_inputs(DeviceDialog& dialog) {
    const CheckResult<LoanInputs, LoanField> checked = read_loan_inputs(form_of(dialog));
    if (const auto* refusal = std::get_if<Refusal<LoanField>>(&checked)) {
        clear_result(dialog);
        ui_seam::show_message(&dialog, refusal->message);
        dialog.focus(kTerm);
        return std::nullopt;
    }
    return std::get<LoanInputs>(checked);
}

void compute(DeviceDialog& dialog) {
    const std::optional<LoanInputs> inputs = checked_inputs(dialog);
    if (!inputs) return;
    const SolveMode& mode = chosen_mode(dialog);
    const std::optional<std::u16string> solved = solved_text(mode.mode, *inputs);
    if (!solved) {
        clear_result(dialog);
        ui_seam::show_message(&dialog, figure_too_large_message());
        return;
    }
    dialog.show_result(mode.solved, to_qstring(*solved));
}

// The schedule of the amount and the rate the fields show, whatever the solve mode.
void show_schedule(DeviceDialog& dialog, QWidget* screen) {
    const std::optional<LoanInputs> in = checked_inputs(dialog);
    if (!in) return;
    const auto rows = build_repayment_schedule(in->principal, in->annual_rate,
                                               in->months_per_period, in->periods);
    if (!rows) {
        ui_seam::show_message(&dialog, schedule_too_large_message());
        return;
    }
    hide_input_panel();
    run_repayment_schedule(screen, *rows);
    show_input_panel();
}

void show_start(DeviceDialog& dialog) {
    dialog.set_items(kFrequency, {QStringLiteral("每月"), QStringLiteral("每季"),
                                  QStringLiteral("每半年"), QStringLiteral("每年")});
    dialog.select(kFrequency, 0);
    dialog.set_text(kAnnualRate, to_qstring(kStartRate));
    dialog.set_text(kTerm, QStringLiteral("120"));
    dialog.check(kSolvePayment, true);
    dialog.focus(kPrincipal);
}

// A tap on a radio button is a click of its id, as the code's own press is.
void bind_solve_modes(DeviceDialog& dialog) {
    for (const SolveMode& mode : kSolveModes) {
        dialog.on_click(mode.radio, [&dialog, &mode] { choose(dialog, mode); });
        auto* radio = qobject_cast<QAbstractButton*>(dialog.control(mode.radio));
        QObject::connect(radio, &QAbstractButton::clicked, &dialog,
                         [&dialog, id = mode.radio] { dialog.press(id); });
    }
}

}  // namespace

void run_loan_calculator(QWidget* screen) {
    DeviceDialog dialog(screen, dialog_template());
    show_start(dialog);
    bind_solve_modes(dialog);
    dialog.on_click(kCompute, [&dialog] { compute(dialog); });
    dialog.on_click(kSchedule, [&dialog, screen] { show_schedule(dialog, screen); });
    dialog.on_click(kClose, [&dialog] { dialog.end(kClose); });
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
