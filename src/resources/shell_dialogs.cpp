/*
 * Lays out the about box and the two password forms. Each template is built on the first call and
 * shared afterwards. The password forms only collect text: comparing the two entries, or checking
 * the one at start-up, is left to the code that opens them.
 */
#include "resources/shell_dialogs.h"

namespace pw {

using namespace control_style;

// The three labels are blank until their text is set. They leave 5 units free on either side: 5 +
// 127 = 132 of 137.
const DialogTemplate& about_box::dialog_template() {
    static const DialogTemplate dialog{
        .number = 103,
        .caption = u"关于",
        .width = 137,
        .height = 168,
        .controls = {icon(u"program_icon", {52, 8, 32, 32}),
                     label(kProduct, u"", {5, 46, 127, 12}, centred),
                     label(kMaker, u"", {5, 62, 127, 12}, centred),
                     label(kContact, u"", {5, 78, 127, 24}, centred)},
        .lowers_input_panel = true,
        .escape_id = kIdOk};
    return dialog;
}

const DialogTemplate& password_prompt::dialog_template() {
    static const DialogTemplate dialog{
        .number = 116,
        .caption = u"密码验证",
        .width = 137,
        .height = 168,
        .controls = {icon(u"padlock", {10, 10, 14, 14}),
                     label(kNoId, u"请输入正确的密码：", {30, 13, 100, 10}),
                     // As long as the set-password dialog lets a password be: what was typed
                     // twice there is what opens the program here.
                     edit(kPassword, {20, 36, 97, 13}, 8, password),
                     push_button(kIdOk, u"确定", {35, 62, 30, 14}),
                     push_button(kIdCancel, u"取消", {72, 62, 30, 14})}};
    return dialog;
}

// The limit of 8 stands here three times, in both fields and in the notice below them, and once
// more in the password prompt. Change them together: a shorter prompt would leave a password of
// full length impossible to type.
const DialogTemplate& set_password_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 118,
        .caption = u"设定密码",
        .width = 137,
        .height = 168,
        .controls = {label(kNoId, u"请输入密码：", {10, 10, 100, 10}),
                     label(kNoId, u"输   入:", {10, 31, 42, 10}),
                     edit(kNewPassword, {55, 29, 70, 13}, 8, password),
                     label(kNoId, u"确认输入：", {10, 51, 45, 10}),
                     edit(kRepeatedPassword, {55, 49, 70, 13}, 8, password),
                     label(kNoId, u"密码最多8位", {55, 63, 70, 10}),
                     push_button(kIdOk, u"确定", {35, 76, 30, 14}),
                     push_button(kIdCancel, u"取消", {72, 76, 30, 14})}};
    return dialog;
}

}  // namespace pw
