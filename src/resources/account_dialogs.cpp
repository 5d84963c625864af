/*
 * Builds the account dialog's layout once, on the first call, and returns the same read-only
 * template to each caller.
 */
#include "resources/account_dialogs.h"

namespace pw {

using namespace control_style;

const DialogTemplate& account_dialog::dialog_template() {
    // The bank edit and the opening-date picker share one rectangle. The picker starts hidden, so
    // the two do not cover each other until a caller shows it.
    static const DialogTemplate dialog{
        .number = 112,
        .caption = u"账户",
        .width = 137,
        .height = 168,
        .controls = {
            label(kNameLabel, u"名   称：", {6, 8, 46, 10}), edit(kName, {55, 6, 76, 13}, 12),
            label(kKindLabel, u"类   型：", {6, 25, 46, 10}),
            drop_down_list(kKind, {55, 23, 76, 60}),
            label(kBankLabel, u"开户银行：", {6, 42, 46, 10}), edit(kBank, {55, 40, 76, 13}, 23),
            date_picker(kOpeningDate, {55, 40, 76, 13}, hidden),
            label(kPhoneLabel, u"电话号码：", {6, 59, 46, 10}), edit(kPhone, {55, 57, 76, 13}, 15),
            label(kMemoLabel, u"密码备忘：", {6, 76, 46, 10}),
            edit(kPasswordMemo, {55, 74, 76, 13}, 7), push_button(kIdOk, u"确定", {35, 92, 30, 14}),
            push_button(kIdCancel, u"取消", {72, 92, 30, 14})}};
    return dialog;
}

}  // namespace pw
