/*
 * Runs the two password dialogs: one checks a typed password against the store, the other puts a
 * new one into it. Both prepare the dialog and its OK handler first and then run it, so the
 * checking happens while the dialog is up.
 */
#include "shell/password_dialogs.h"

#include "platform/device_dialog.h"
#include "platform/dialog_confirm.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/shell_dialogs.h"
#include "shell/save_failure_message.h"
#include "store/password.h"

namespace pw {

PromptResult run_password_prompt(QWidget* screen, const Store& store) {
    DeviceDialog dialog(screen, password_prompt::dialog_template());
    dialog.focus(password_prompt::kPassword);
    // OK closes the dialog only on a match, so the kIdOk result means a verified password; any
    // other ending counts as cancelled. After a wrong one the field is emptied for another try,
    // without a limit.
    dialog.on_click(kIdOk, [&] {
        if (verify_password(store, to_u16(dialog.text(password_prompt::kPassword)))) {
            dialog.end(kIdOk);
            return;
        }
        ui_seam::show_message(&dialog, {u"密码错误，请确认你的输入!", u"错误", MessageIcon::error});
        dialog.set_text(password_prompt::kPassword, QString());
        dialog.focus(password_prompt::kPassword);
    });
    return ui_seam::run_dialog(dialog) == kIdOk ? PromptResult::passed : PromptResult::cancelled;
}

void run_set_password_dialog(QWidget* screen, Store& store,
                             const std::function<SaveResult()>& save) {
    DeviceDialog dialog(screen, set_password_dialog::dialog_template());
    dialog.focus(set_password_dialog::kNewPassword);
    on_confirm<std::u16string, NewPasswordField>(
        dialog,
        [&] {
            return check_new_password(to_u16(dialog.text(set_password_dialog::kNewPassword)),
                                      to_u16(dialog.text(set_password_dialog::kRepeatedPassword)));
        },
        [](NewPasswordField) { return set_password_dialog::kNewPassword; },
        [&](const std::u16string& password) {
            // The store is changed before the save, which has to write the new password. If saving
            // fails, the password stays set for this run and the message says so.
            set_password(store, password);
            if (const SaveResult saved = save(); !saved.saved) {
                ui_seam::show_message(
                    &dialog,
                    save_failure_message(u"密码已设定，但数据文件保存失败！", u"错误", saved));
            }
        });
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
