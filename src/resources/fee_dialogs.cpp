#include "resources/fee_dialogs.h"

namespace pw {

using namespace control_style;

const DialogTemplate& fee_settings_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 436,
        .caption = u"交易费率设置",
        .width = 135,
        // Shorter than the handheld's 170: the buttons show whole above the menu bar.
        .height = 148,
        .controls = {tab_control(kMarketTabs, {5, 7, 124, 120}),
                     label(kNoId, u"佣金费率:", {23, 35, 35, 8}),
                     edit(kCommissionRate, {70, 32, 40, 12}, 0, numeric_filter),
                     label(kNoId, u"印花税率:", {23, 53, 35, 8}),
                     edit(kStampTaxRate, {70, 51, 40, 12}, 0, numeric_filter),
                     label(kNoId, u"最低佣金:", {23, 72, 35, 8}),
                     edit(kMinCommission, {70, 70, 40, 12}, 0, numeric_filter),
                     label(kNoId, u"过户费‰:", {23, 91, 35, 8}),
                     edit(kTransferFee, {70, 89, 40, 12}, 0, numeric_filter),
                     label(kNoId, u"附加费:", {23, 109, 27, 8}),
                     edit(kSurcharge, {70, 108, 40, 12}, 0, numeric_filter),
                     push_button(kIdOk, u"确定", {64, 132, 30, 12}),
                     push_button(kIdCancel, u"关闭", {98, 132, 30, 12})},
        .scrolls_with_input_panel = true};
    return dialog;
}

}  // namespace pw
