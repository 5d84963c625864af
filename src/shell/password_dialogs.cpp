#include "shell/password_dialogs.h"

#include "platform/device_dialog.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/shell_dialogs.h"
#include "shell/save_failure_message.h"
#include "store/password.h"

namespace pw {

PromptResult run_password_prompt(QWidget* screen, const Store& store) {
    DeviceDialog dialog(screen, password_prompt::dialog_template());
    dialog.focus(password_prompt::kPassword);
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
    dialog.on_click(kIdOk, [&] {
        const QString password = dialog.text(set_password_dialog::kNewPassword);
        if (password != dialog.text(set_password_dialog::kRepeatedPassword)) {
            ui_seam::show_message(&dialog, {u"确认密码和密码不匹配!", u"错误", MessageIcon::error});
            dialog.focus(set_password_dialog::kNewPassword);
            return;
        }
        set_password(store, to_u16(password));
        if (const SaveResult saved = save(); !saved.saved) {
            ui_seam::show_message(
                &dialog, save_failure_message(u"密码已设定，但数据文件保存失败！", u"错误", saved));
        }
        dialog.end(kIdOk);
    });
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
