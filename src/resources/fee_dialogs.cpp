#include "resources/fee_dialogs.h"

namespace pw {

using namespace control_style;

const DialogTemplate& fee_settings_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 436,
        .caption = u"交易费率设置",
        .width = 135,
        // Shorter than the handheld's 170, so that the buttons show whole above the menu bar, with
        // today's two fee rules under the rates and a button that fills the tab with them.
        .height = 148,
        .controls = {tab_control(kMarketTabs, {5, 7, 124, 120}),
                     label(kNoId, u"佣金费率:", {23, 28, 35, 8}),
                     edit(kCommissionRate, {70, 25, 40, 12}, 0, numeric_filter),
                     label(kNoId, u"印花税率:", {23, 43, 35, 8}),
                     edit(kStampTaxRate, {70, 40, 40, 12}, 0, numeric_filter),
                     label(kNoId, u"最低佣金:", {23, 58, 35, 8}),
                     edit(kMinCommission, {70, 55, 40, 12}, 0, numeric_filter),
                     label(kTransferFeeLabel, u"过户费‰:", {23, 73, 40, 8}),
                     edit(kTransferFee, {70, 70, 40, 12}, 0, numeric_filter),
                     label(kNoId, u"附加费:", {23, 88, 27, 8}),
                     edit(kSurcharge, {70, 85, 40, 12}, 0, numeric_filter),
                     check_box(kStampTaxOnSales, u"印花税仅向卖方收取", {23, 100, 100, 10}),
                     check_box(kTransferFeeOnValue, u"过户费按成交金额计", {23, 111, 100, 10}),
                     push_button(kCurrentRates, u"现行费率", {6, 132, 40, 12}),
                     push_button(kIdOk, u"确定", {64, 132, 30, 12}),
                     push_button(kIdCancel, u"关闭", {98, 132, 30, 12})},
        .scrolls_with_input_panel = true};
    return dialog;
}

}  // namespace pw
