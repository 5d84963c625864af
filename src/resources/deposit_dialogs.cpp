/*
 * Builds the fixed-deposit form on the first call and shares the template with later callers. The
 * fields run from date, term and rate through the amount to the total, followed by the mode and
 * the tax choice.
 */
#include "resources/deposit_dialogs.h"

namespace pw {

using namespace control_style;

const DialogTemplate& deposit_dialog::dialog_template() {
    // The total is a money field without the read-only style, so it accepts typing just as the
    // amount does. Default and escape are named because the two buttons carry each other's usual
    // ids.
    static const DialogTemplate dialog{
        .number = 106,
        .caption = u"定期存款计算器",
        .width = 135,
        .height = 130,
        .controls = {label(kNoId, u"存入日期", {8, 13, 33, 8}),
                     date_picker(kDepositDate, {45, 11, 52, 12}, 0, u"yyyy-MM-dd"),
                     label(kNoId, u"期    限", {8, 27, 33, 8}),
                     drop_down_list(kTerm, {45, 25, 52, 68}),
                     label(kNoId, u"年利率(%)", {7, 41, 37, 8}),
                     edit(kRate, {45, 40, 52, 12}, kRateLength, numeric_filter),
                     label(kAmountLabel, u"存入金额", {8, 56, 31, 8}),
                     edit(kAmount, {45, 54, 52, 12}, kAmountLength, money),
                     label(kNoId, u"到期总额", {8, 70, 32, 8}),
                     edit(kTotal, {45, 68, 52, 12}, kTotalLength, money),
                     label(kNoId, u"存款方式", {8, 84, 34, 8}),
                     drop_down_list(kMode, {45, 82, 52, 32}),
                     check_box(kTax, u"到期总额扣出利息税", {8, 100, 78, 8}),
                     push_button(kCompute, u"计算", {101, 13, 30, 12}),
                     push_button(kClose, u"关闭", {101, 28, 30, 12})},
        .default_id = kCompute,
        .escape_id = kClose};
    return dialog;
}

}  // namespace pw
