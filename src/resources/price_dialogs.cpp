#include "resources/price_dialogs.h"

namespace pw {

using namespace control_style;

const DialogTemplate& closing_price_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 435,
        .caption = u"录入收盘价",
        .width = 135,
        .height = 133,
        .controls = {
            label(kNoId, u"证券代码:", {20, 12, 35, 8}), edit(kCode, {62, 10, 40, 12}, kCodeLength),
            label(kNoId, u"若为新股，请添证券名称", {21, 29, 83, 8}),
            label(kNoId, u"证券名称:", {20, 46, 35, 8}), edit(kName, {62, 44, 40, 12}, kNameLength),
            label(kNoId, u"收 盘 价:", {20, 63, 40, 8}),
            edit(kPrice, {62, 61, 40, 12}, kPriceLength, numeric_filter),
            push_button(kAdd, u"添加", {58, 84, 30, 12}),
            push_button(kClose, u"关闭", {92, 84, 30, 12})}};
    return dialog;
}

}  // namespace pw
