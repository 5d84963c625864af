/*
 * Lays out the two forms behind the profit-and-loss list: one that only shows a trade, one that
 * asks for a code. Each function builds its template on the first call and hands out that same
 * constant object from then on, so values cannot be filled in through it. A box is given as x, y,
 * width, height.
 */
#include "resources/report_dialogs.h"

namespace pw {

using namespace control_style;

// A caption has kNoId; the label beside it has an id and starts blank, so its text has to be set
// once the dialog is open. No push button is laid out: escape_id names kIdOk as a way out.
const DialogTemplate& trade_detail_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 168,
        .caption = u"交易详情",
        .width = 135,
        .height = 155,
        .controls = {label(kNoId, u"交易日期:", {16, 13, 42, 9}),
                     date_picker(kDate, {61, 11, 54, 13}, 0, u"yyyy-MM-dd"),
                     label(kNoId, u"活    动:", {16, 29, 42, 9}),
                     label(kActivity, u"", {59, 29, 56, 9}, right_aligned),
                     label(kNoId, u"证券代码:", {16, 44, 42, 9}),
                     label(kCode, u"", {59, 44, 56, 9}, right_aligned),
                     label(kNoId, u"证券名称:", {16, 59, 42, 9}),
                     label(kName, u"", {59, 59, 56, 9}, right_aligned),
                     label(kNoId, u"数    量:", {16, 74, 42, 9}),
                     label(kQuantity, u"", {59, 74, 56, 9}, right_aligned),
                     label(kNoId, u"价    格:", {16, 89, 42, 9}),
                     label(kPrice, u"", {59, 89, 56, 9}, right_aligned),
                     label(kNoId, u"费    用:", {16, 104, 42, 9}),
                     label(kFees, u"", {59, 104, 56, 9}, right_aligned),
                     label(kNoId, u"金    额:", {16, 119, 42, 9}),
                     label(kAmount, u"", {59, 119, 56, 9}, right_aligned),
                     label(kNoId, u"盈    亏:", {16, 134, 42, 9}),
                     label(kProfit, u"", {59, 134, 56, 9}, right_aligned)},
        .lowers_input_panel = true,
        .escape_id = kIdOk};
    return dialog;
}

// Unqualified ids and lengths here are those of stock_query_dialog. The buttons are centred: 30
// units are free on the left, and 73 + 32 = 105 leaves 30 of 135 on the right.
const DialogTemplate& stock_query_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 169,
        .caption = u"个股查询",
        .width = 135,
        .height = 100,
        .controls = {label(kNoId, u"个股交易记录查询", {10, 16, 115, 10}, centred),
                     label(kNoId, u"代码：", {27, 41, 24, 9}),
                     edit(kCode, {52, 39, 56, 12}, kCodeLength),
                     push_button(kIdOk, u"确定", {30, 66, 32, 14}),
                     push_button(kIdCancel, u"取消", {73, 66, 32, 14})}};
    return dialog;
}

}  // namespace pw
