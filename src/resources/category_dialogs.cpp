/*
 * Lays out the form for a category's name and level, built on the first call and shared by later
 * ones.
 */
#include "resources/category_dialogs.h"

namespace pw {

const DialogTemplate& category_dialog::dialog_template() {
    // The group box is spelled out field by field and carries an id. Both radio buttons lie inside
    // it: the second ends at 71 + 46 = 117, the box at 12 + 107 = 119.
    static const DialogTemplate dialog{
        .number = 119,
        .caption = u"收支分类",
        .width = 135,
        .height = 100,
        .controls = {label(kNoId, u"分类名称", {12, 19, 32, 8}),
                     edit(kName, {48, 17, 71, 12}, 29),
                     {.id = kLevelGroup,
                      .kind = ControlKind::group_box,
                      .text = u"分类",
                      .x = 12,
                      .y = 36,
                      .width = 107,
                      .height = 30},
                     radio_button(kFirstLevel, u"一级分类", {22, 50, 46, 10}),
                     radio_button(kSecondLevel, u"二级分类", {71, 50, 46, 10}),
                     push_button(kIdOk, u"确定", {54, 76, 30, 12}),
                     push_button(kIdCancel, u"取消", {92, 76, 29, 12})}};
    return dialog;
}

}  // namespace pw
