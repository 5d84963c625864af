/*
 * Describes the currency and the income tax calculators as fixed layouts. Each function builds its
 * template on the first call and then returns that same object. Ids need to be unique only within
 * one dialog: 1017 is an amount in the first and a drop-down list in the second.
 */
#include "resources/calculator_dialogs.h"

namespace pw {

const DialogTemplate& currency_calculator_dialog::dialog_template() {
    using namespace control_style;
    // The compute button has the id of IDCANCEL and the close button that of IDOK, so default_id
    // and escape_id name the buttons explicitly instead of relying on the usual roles of those
    // ids.
    static const DialogTemplate dialog{
        .number = 108,
        .caption = u"货币兑换计算器",
        .width = 135,
        .height = 124,
        .controls = {group_box(u"兑换信息", {3, 11, 99, 58}),
                     label(kNoId, u"人民币数目", {5, 22, 39, 10}),
                     edit(kRenminbi, {44, 20, 55, 12}, kAmountLength, money),
                     label(kNoId, u"兑换币种", {5, 37, 31, 10}),
                     drop_down_list(kCurrency, {44, 36, 55, 68}),
                     label(kNoId, u"外币数目", {5, 53, 31, 10}),
                     edit(kCurrencyAmount, {44, 52, 55, 12}, kAmountLength, money | right_aligned),
                     group_box(u"兑换选项", {3, 72, 99, 36}),
                     radio_button(kToCurrency, u"人民币兑换外币", {16, 82, 67, 11}),
                     radio_button(kToRenminbi, u"外币兑换人民币", {16, 95, 67, 11}),
                     push_button(kCompute, u"计算", {104, 15, 29, 12}),
                     push_button(kClose, u"关闭", {104, 30, 29, 12})},
        .default_id = kCompute,
        .escape_id = kClose};
    return dialog;
}

const DialogTemplate& income_tax_dialog::dialog_template() {
    using namespace control_style;
    // Neither button uses IDOK or IDCANCEL here, so both roles have to be named below. The tax
    // field is read-only, unlike the two amounts the user enters.
    static const DialogTemplate dialog{
        .number = 434,
        .caption = u"个人所得税计算器",
        .width = 135,
        .height = 100,
        .controls = {label(kNoId, u"收入类型", {3, 12, 35, 8}),
                     drop_down_list(kKind, {40, 10, 88, 53}),
                     label(kNoId, u"收入利润", {3, 29, 35, 8}),
                     edit(kIncome, {40, 27, 66, 12}, kFieldLength, numeric_filter),
                     label(kNoId, u"起征点", {3, 47, 35, 8}),
                     edit(kThreshold, {40, 44, 66, 12}, kFieldLength, numeric_filter),
                     label(kNoId, u"所得税", {3, 64, 35, 8}),
                     edit(kTax, {40, 62, 66, 12}, 0, read_only | right_aligned),
                     push_button(kCompute, u"计算", {62, 81, 30, 12}),
                     push_button(kClose, u"关闭", {97, 81, 30, 12})},
        .default_id = kCompute,
        .escape_id = kClose};
    return dialog;
}

}  // namespace pw
