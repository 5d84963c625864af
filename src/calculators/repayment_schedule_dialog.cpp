/*
 * Shows a finished repayment schedule in a dialog: a four-column list of the rows and three totals
 * beneath it. The list and the totals are filled from the same rows before the dialog runs. The
 * list works on pointers to the caller's rows, so these must stay alive and unchanged until the
 * dialog closes.
 */
#include "calculators/repayment_schedule_dialog.h"

#include "platform/device_dialog.h"
#include "platform/list_view.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/loan_dialogs.h"

namespace pw {
namespace {

using namespace repayment_schedule_dialog;

// The model passes records as untyped pointers; the cast relies on fill_list having stored
// RepaymentRow addresses. The order of texts must match the column order given there.
QString column_text(const void* record, int column) {
    const auto& row = *static_cast<const RepaymentRow*>(record);
    const std::u16string* texts[] = {&row.period, &row.principal_part, &row.interest, &row.balance};
    return column >= 0 && column < 4 ? to_qstring(*texts[column]) : QString();
}

// In period order, as built: the list sorts nothing and answers no notification.
void fill_list(DeviceDialog& dialog, const std::vector<RepaymentRow>& rows) {
    QWidget* frame = dialog.control(kRows);
    auto* model = new ListModel(frame,
                                {{QStringLiteral("期次"), 40, Qt::AlignLeft},
                                 {QStringLiteral("本金"), 80, Qt::AlignRight},
                                 {QStringLiteral("利息"), 80, Qt::AlignRight},
                                 {QStringLiteral("余款"), 80, Qt::AlignRight}},
                                column_text);
    std::vector<const void*> records;
    records.reserve(rows.size());
    // Binding by reference matters: a copy made in the loop would leave a dangling address.
    for (const RepaymentRow& row : rows) records.push_back(&row);
    model->set_rows(std::move(records));
    auto* list = new ListView(frame, kRows, model, false, false);
    list->setGeometry(frame->rect());
}

void show_totals(DeviceDialog& dialog, const RepaymentTotals& totals) {
    dialog.show_result(kPrincipalTotal, to_qstring(totals.principal));
    dialog.show_result(kInterestTotal, to_qstring(totals.interest));
    dialog.show_result(kPaymentTotal, to_qstring(totals.payments));
}

}  // namespace

void run_repayment_schedule(QWidget* screen, const std::vector<RepaymentRow>& rows) {
    DeviceDialog dialog(screen, dialog_template());
    fill_list(dialog, rows);
    // The totals are derived here from the shown rows, so they cannot disagree with the list.
    show_totals(dialog, repayment_totals(rows));
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
