/*
 * Runs the add-or-change form for one account. Data goes from the store through account_form_of
 * into an AccountForm, show_form puts that into the controls, and form_of reads them back when the
 * user confirms. The check turns the form into an AccountToSave, and the save step works from that
 * checked value, not from the controls. Both books share one template, which is relabelled for the
 * securities book before it is filled.
 */
#include "accounts/account_dialog.h"

#include "accounts/account_form.h"
#include "accounts/account_kinds.h"
#include "platform/device_dialog.h"
#include "platform/dialog_confirm.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/account_dialogs.h"

namespace pw {
namespace {

QStringList kind_texts_of(ActiveBook book) {
    QStringList texts;
    const uint16_t first = first_kind_of(book);
    // Row i of the list stands for kind first + i, so rows 0, 1 and 2 are kinds 4, 5 and 6 in the
    // securities book. values_of and account_form_of count with the same offset, so this order
    // can't change alone.
    for (uint16_t kind = first; kind < first + 3; ++kind) texts << to_qstring(kind_text(kind));
    return texts;
}

// The securities book names the same fields otherwise and asks for the opening date and funds.
void switch_to_securities_form(DeviceDialog& dialog) {
    dialog.set_text(account_dialog::kNameLabel, QStringLiteral("帐户名称"));
    dialog.set_text(account_dialog::kKindLabel, QStringLiteral("交易种类"));
    dialog.set_text(account_dialog::kBankLabel, QStringLiteral("建立时间"));
    dialog.set_text(account_dialog::kPhoneLabel, QStringLiteral("开户资金"));
    dialog.set_text(account_dialog::kMemoLabel, QStringLiteral("帐户说明"));
    // The hidden bank field is still filled and read back, but values_of stores an empty bank for
    // this book.
    dialog.show_control(account_dialog::kBank, false);
    dialog.show_control(account_dialog::kOpeningDate, true);
    dialog.install_numeric_filter(account_dialog::kPhone);
}

void show_form(DeviceDialog& dialog, const AccountForm& form) {
    dialog.set_text(account_dialog::kName, to_qstring(form.name));
    dialog.select(account_dialog::kKind, form.kind_index);
    dialog.set_text(account_dialog::kBank, to_qstring(form.bank));
    dialog.set_text(account_dialog::kPhone, to_qstring(form.phone));
    dialog.set_text(account_dialog::kPasswordMemo, to_qstring(form.password_memo));
    dialog.set_date(account_dialog::kOpeningDate, form.opening_date);
}

AccountForm form_of(const DeviceDialog& dialog) {
    return {to_u16(dialog.text(account_dialog::kName)),
            dialog.selected(account_dialog::kKind),
            to_u16(dialog.text(account_dialog::kBank)),
            to_u16(dialog.text(account_dialog::kPhone)),
            to_u16(dialog.text(account_dialog::kPasswordMemo)),
            dialog.date(account_dialog::kOpeningDate)};
}

}  // namespace

bool run_account_dialog(QWidget* screen, Store& store, Account* editing, ActiveBook book) {
    DeviceDialog dialog(screen, account_dialog::dialog_template());
    // The list needs its items before show_form selects a row in it.
    dialog.set_items(account_dialog::kKind, kind_texts_of(book));
    if (book == ActiveBook::securities) switch_to_securities_form(dialog);
    show_form(dialog, account_form_of(store, editing, book, local_now()));
    dialog.focus(account_dialog::kName);
    bool saved = false;
    // The form is read afresh at each check, so corrected input is what gets tested. The lambdas
    // refer to locals of this function and must not run after it returns.
    on_confirm<AccountToSave, AccountField>(
        dialog, [&] { return check_account_form(store, form_of(dialog), editing, book); },
        [](AccountField) { return account_dialog::kName; },
        [&](const AccountToSave& account) {
            // A null result leaves the flag false, so the caller does not write to disk.
            saved = save_account(store, account, editing, book) != nullptr;
        });
    ui_seam::run_dialog(dialog);
    return saved;
}

}  // namespace pw
