#include "accounts/account_dialog.h"

#include "accounts/account_form.h"
#include "accounts/account_kinds.h"
#include "accounts/accounts.h"
#include "common/number_text.h"
#include "platform/device_dialog.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/dialogs.h"

namespace pw {
namespace {

QStringList kind_texts_of(ActiveBook book) {
    QStringList texts;
    const uint16_t first = first_kind_of(book);
    for (uint16_t kind = first; kind < first + 3; ++kind) texts << to_qstring(kind_text(kind));
    return texts;
}

// The securities book names the same fields otherwise and asks for the opening date and funds.
void switch_to_securities_form(DeviceDialog& dialog) {
    dialog.set_text(control::kNameLabel, QStringLiteral("帐户名称"));
    dialog.set_text(control::kKindLabel, QStringLiteral("交易种类"));
    dialog.set_text(control::kBankLabel, QStringLiteral("建立时间"));
    dialog.set_text(control::kPhoneLabel, QStringLiteral("开户资金"));
    dialog.set_text(control::kMemoLabel, QStringLiteral("帐户说明"));
    dialog.show_control(control::kBank, false);
    dialog.show_control(control::kOpeningDate, true);
    dialog.install_numeric_filter(control::kPhone);
}

void fill_from(DeviceDialog& dialog, Store& store, const Account& account, ActiveBook book) {
    dialog.set_text(control::kAccountName, to_qstring(account.name));
    dialog.select(control::kAccountKind, account.kind - first_kind_of(book));
    dialog.set_text(control::kPasswordMemo, to_qstring(account.password_memo));
    if (book == ActiveBook::securities) {
        if (const Transaction* funds = find_opening_funds(store.journal, account)) {
            dialog.set_date(control::kOpeningDate, funds->date);
            dialog.set_text(control::kPhone, to_qstring(money_text(funds->amount)));
        } else {
            dialog.set_date(control::kOpeningDate, local_now());
        }
    } else {
        dialog.set_text(control::kBank, to_qstring(account.bank));
        dialog.set_text(control::kPhone, to_qstring(account.phone));
    }
}

AccountForm form_of(const DeviceDialog& dialog) {
    return {to_u16(dialog.text(control::kAccountName)),  dialog.selected(control::kAccountKind),
            to_u16(dialog.text(control::kBank)),         to_u16(dialog.text(control::kPhone)),
            to_u16(dialog.text(control::kPasswordMemo)), dialog.date(control::kOpeningDate)};
}

}  // namespace

bool run_account_dialog(QWidget* screen, Store& store, Account* editing, ActiveBook book) {
    DeviceDialog dialog(screen, dialog_resource(112));
    dialog.set_items(control::kAccountKind, kind_texts_of(book));
    if (book == ActiveBook::securities) switch_to_securities_form(dialog);
    if (editing) {
        fill_from(dialog, store, *editing, book);
    } else {
        dialog.select(control::kAccountKind, 0);
        dialog.set_date(control::kOpeningDate, local_now());
    }
    dialog.focus(control::kAccountName);
    bool saved = false;
    dialog.on_click(kIdOk, [&] {
        const AccountForm form = form_of(dialog);
        if (const auto refusal = check_account_form(store, form, editing, book)) {
            ui_seam::show_message(&dialog, *refusal);
            dialog.focus(control::kAccountName);
            return;
        }
        saved = save_account_form(store, form, editing, book) != nullptr;
        dialog.end(kIdOk);
    });
    ui_seam::run_dialog(dialog);
    return saved;
}

}  // namespace pw
