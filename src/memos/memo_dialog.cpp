/*
 * Runs the memo dialog: a form made from the edited memo, or from today's date, fills the fields,
 * and confirming reads them back, checks them and stores the values. Line ends are converted on
 * the way in and on the way out, so the rest of the program sees CR LF only in stored text.
 */
#include "memos/memo_dialog.h"

#include "memos/memo_form.h"
#include "memos/periodicity.h"
#include "platform/device_dialog.h"
#include "platform/dialog_confirm.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/memo_dialogs.h"

namespace pw {
namespace {

using namespace memo_dialog;

// The arrows step the notice over what the field shows comfortably; more can be typed.
constexpr int kMostDaysByArrows = 999;

// The handheld's multi-line fields end lines with CR LF; the desktop's field with LF alone.
QString shown_text(const std::u16string& text) {
    return to_qstring(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Works on a copy, as replace changes its string in place. Each line break grows to two units
// before the text is cut to its stored length, so breaks count double towards that limit.
std::u16string stored_text(const QString& text) {
    return to_u16(QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

void show_form(DeviceDialog& dialog, const MemoForm& form) {
    QStringList periodicities;
    for (std::u16string_view text : kPeriodicityTexts)
        periodicities << to_qstring(std::u16string(text));
    // The items go in before the selection, which is a position among them.
    dialog.set_items(kPeriodicity, periodicities);
    dialog.select(kPeriodicity, form.periodicity_position);
    dialog.set_date(kStartDate, form.start_date);
    dialog.set_date(kEndDate, form.end_date);
    dialog.set_text(kAdvanceDays, to_qstring(form.advance_days));
    dialog.attach_up_down(kAdvanceDaysUpDown, kAdvanceDays, 0, kMostDaysByArrows);
    dialog.set_text(kText, shown_text(form.text));
}

MemoForm form_of(const DeviceDialog& dialog) {
    return {.start_date = dialog.date(kStartDate),
            .end_date = dialog.date(kEndDate),
            .periodicity_position = dialog.selected(kPeriodicity),
            .advance_days = to_u16(dialog.text(kAdvanceDays)),
            .text = stored_text(dialog.text(kText))};
}

}  // namespace

bool run_memo_dialog(QWidget* screen, MemoList& memos, Memo* editing) {
    DeviceDialog dialog(screen, dialog_template());
    dialog.move(0, kTop);
    show_form(dialog, memo_form_of(editing, local_now()));
    dialog.focus(kText);
    // Stays false when the dialog closes without a confirmed save, and also when save_memo returns
    // null.
    bool saved = false;
    // The fields are read anew at each confirmation, so a refused form can be corrected and
    // confirmed again.
    on_confirm<MemoValues, MemoField>(
        dialog, [&] { return check_memo_form(memos, form_of(dialog), editing); },
        [](MemoField) { return kText; },
        [&](const MemoValues& values) { saved = save_memo(memos, values, editing) != nullptr; });
    ui_seam::run_dialog(dialog);
    return saved;
}

}  // namespace pw
