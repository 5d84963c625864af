/*
 * Builds the rate form's layout on the first call and returns the same object afterwards.
 */
#include "resources/currency_dialogs.h"

namespace pw {

const DialogTemplate& rate_dialog::dialog_template() {
    // The title label has an id, so its text can be changed to suit the task. The delete button
    // starts hidden; a caller that offers deletion has to show it.
    static const DialogTemplate dialog{
        .number = 117,
        .caption = u"",
        .width = 134,
        .height = 100,
        .controls = {label(kTitle, u"增加外币汇率", {37, 6, 69, 10}),
                     label(kNoId, u"货币名称", {6, 27, 32, 9}),
                     edit(kName, {59, 26, 63, 12}, kNameLength),
                     label(kNoId, u"对人民币汇率", {6, 50, 49, 9}),
                     edit(kRate, {59, 48, 63, 12}, kRateLength),
                     push_button(kIdOk, u"确定", {65, 80, 30, 12}),
                     push_button(kIdCancel, u"退出", {95, 80, 30, 12}),
                     {.id = kDelete,
                      .kind = ControlKind::button,
                      .text = u"删除",
                      .x = 3,
                      .y = 80,
                      .width = 30,
                      .height = 11,
                      .style = control_style::hidden}}};
    return dialog;
}

}  // namespace pw
