/*
 * Lays out the entry forms for the trades and transfers of an account. Each form has the shared
 * date picker, a note, a delete button that starts hidden, and OK and cancel; the fields between
 * them depend on the kind of record. Ids written without a qualifier come first from the dialog's
 * own namespace, then from the trade_dialog names brought in above. The forms whose buttons reach
 * down to 138 or further scroll with the input panel; in the others the lowest button ends at 108
 * or higher, and they do not.
 */
#include "resources/trade_dialogs.h"

namespace pw {

using namespace control_style;
using trade_dialog::kCodeLength;
using trade_dialog::kDate;
using trade_dialog::kDelete;
using trade_dialog::kNoteLength;

namespace {

// Gives the date the same id and format in each form, so code common to the trade dialogs can read
// it without knowing which one is open. Only the place differs.
ControlTemplate date_field(Box at) {
    return date_picker(kDate, at, 0, u"yyyy-MM-dd");
}

// Starts hidden, so a form opened for a new record offers no deletion unless the button is shown
// on purpose. Its place stays reserved at the left of the button row, and showing it moves
// nothing.
ControlTemplate delete_button(Box at) {
    return push_button(kDelete, u"删除", at, hidden);
}

}  // namespace

// Serves purchase and sale with one layout. The labels for date, price and quantity carry ids
// because their text says "买入"; for a sale they have to be reworded after opening. The total takes
// 12 characters where price, commission and fees take 8: 1234567.89 has 10 and fits only the
// total.
const DialogTemplate& buy_sell_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 131,
        .caption = u"股票交易",
        .width = 135,
        .height = 170,
        .controls = {label(kDateLabel, u"买入时间：", {10, 10, 41, 8}),
                     date_field({53, 7, 69, 12}),
                     label(kNoId, u"证券代码：", {10, 25, 42, 8}),
                     edit(kCode, {53, 23, 69, 12}, kCodeLength, digits_only),
                     label(kPriceLabel, u"买入价格：", {10, 41, 42, 8}),
                     edit(kPrice, {53, 39, 69, 12}, 8, numeric_filter),
                     label(kQuantityLabel, u"买入数量：", {10, 57, 42, 8}),
                     edit(kQuantity, {53, 55, 69, 12}, 8, digits_only),
                     label(kNoId, u"说    明：", {10, 74, 43, 8}),
                     edit(kNote, {53, 72, 69, 12}, kNoteLength),
                     group_box(u"总计", {6, 85, 120, 54}),
                     label(kNoId, u"金额合计：", {10, 96, 40, 10}),
                     edit(kAmountTotal, {53, 93, 69, 12}, 12, numeric_filter),
                     label(kNoId, u"佣    金：", {10, 109, 41, 9}),
                     edit(kCommission, {53, 108, 69, 12}, 8, numeric_filter),
                     label(kNoId, u"费    用：", {10, 124, 42, 10}),
                     edit(kFees, {53, 123, 69, 12}, 8, numeric_filter),
                     // Two units above the handheld's 143: whole above the menu bar.
                     delete_button({6, 141, 30, 12}),
                     push_button(kIdOk, u"确定", {65, 141, 30, 12}),
                     push_button(kIdCancel, u"取消", {96, 141, 30, 12})},
        .scrolls_with_input_panel = true};
    return dialog;
}

// The code is a combo box of height 63. Its box runs from 33 to 96, across the rows at 54 and 75,
// because the height covers the opened list and not just the closed field. The quantity takes 6
// digits, at most 999999, against 8 in the purchase and sale form.
const DialogTemplate& issue_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 133,
        .caption = u"配股",
        .width = 135,
        .height = 161,
        .controls = {label(kNoId, u"时   间:", {14, 15, 37, 9}), date_field({55, 12, 57, 12}),
                     label(kNoId, u"证券代码:", {14, 35, 38, 9}),
                     combo_box(kCode, {55, 33, 57, 63}, kCodeLength),
                     label(kNoId, u"成本价格：", {14, 56, 40, 9}),
                     edit(kPrice, {55, 54, 57, 12}, 8, numeric_filter),
                     label(kNoId, u"数    量：", {14, 77, 40, 9}),
                     edit(kQuantity, {55, 75, 57, 12}, 6, digits_only),
                     label(kNoId, u"金    额：", {14, 98, 40, 9}),
                     edit(kAmount, {55, 96, 57, 12}, 8, numeric_filter),
                     label(kNoId, u"说    明：", {14, 117, 40, 9}),
                     edit(kNote, {55, 115, 64, 12}, kNoteLength), delete_button({14, 137, 30, 12}),
                     push_button(kIdOk, u"确定", {59, 138, 30, 12}),
                     push_button(kIdCancel, u"取消", {89, 138, 30, 12})},
        .scrolls_with_input_panel = true};
    return dialog;
}

// kDividend is the amount of money received, not a rate per share. Its id is 1009, which other
// trade forms use for their own amounts, so the id alone does not tell what the figure means.
const DialogTemplate& dividend_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 134,
        .caption = u"红利",
        .width = 135,
        .height = 138,
        .controls = {label(kNoId, u"分红时间:", {14, 17, 40, 9}), date_field({55, 15, 57, 12}),
                     label(kNoId, u"分红证券:", {14, 36, 39, 9}),
                     combo_box(kCode, {55, 34, 57, 63}, kCodeLength),
                     label(kNoId, u"红利金额：", {14, 56, 39, 9}),
                     edit(kDividend, {55, 54, 57, 12}, 8, numeric_filter),
                     label(kNoId, u"说    明：", {14, 75, 40, 9}),
                     edit(kNote, {55, 73, 73, 12}, kNoteLength), delete_button({14, 91, 30, 12}),
                     push_button(kIdOk, u"确定", {68, 91, 30, 12}),
                     push_button(kIdCancel, u"取消", {97, 91, 30, 12})}};
    return dialog;
}

// The direction is not a control here: the date label starts as "划入" and has an id so that it can
// be reworded for shares moved out. The cost is a total, not a price: 1000 shares at 5.2 are
// entered as 5200.
const DialogTemplate& share_transfer_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 135,
        .caption = u"划入划出股票",
        .width = 135,
        .height = 141,
        .controls = {label(kDateLabel, u"划入时间:", {10, 16, 38, 8}), date_field({52, 14, 57, 13}),
                     label(kNoId, u"证券代码:", {10, 33, 39, 8}),
                     edit(kCode, {52, 31, 57, 12}, kCodeLength),
                     label(kNoId, u"数    量：", {10, 49, 40, 8}),
                     edit(kQuantity, {52, 47, 57, 12}, 6, digits_only),
                     label(kNoId, u"成本金额：", {10, 65, 41, 8}),
                     edit(kCostAmount, {52, 63, 57, 12}, 8, numeric_filter),
                     label(kNoId, u"说    明：", {10, 81, 40, 8}),
                     edit(kNote, {52, 79, 73, 12}, kNoteLength), delete_button({10, 96, 30, 12}),
                     push_button(kIdOk, u"确定", {67, 96, 30, 12}),
                     push_button(kIdCancel, u"取消", {96, 96, 30, 12})}};
    return dialog;
}

// As with the share transfer, the wording carries the direction, but here both the date label and
// the sum label name it. Reword the two together, or the form contradicts itself.
const DialogTemplate& cash_transfer_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 136,
        .caption = u"划入划出资金",
        .width = 135,
        .height = 138,
        .controls = {label(kDateLabel, u"划入时间:", {14, 20, 37, 9}), date_field({55, 18, 57, 13}),
                     label(kSumLabel, u"划入金额：", {14, 44, 40, 9}),
                     edit(kSum, {55, 41, 57, 12}, 8, numeric_filter),
                     label(kNoId, u"说    明：", {14, 67, 40, 9}),
                     edit(kNote, {55, 65, 73, 12}, kNoteLength), delete_button({14, 88, 30, 12}),
                     push_button(kIdOk, u"确定", {69, 88, 30, 12}),
                     push_button(kIdCancel, u"取消", {98, 88, 30, 12})}};
    return dialog;
}

// Here the user picks the direction, with the radio buttons kIn and kOut inside the group box. The
// template marks neither and leaves the list of accounts empty, so both have to be set up when the
// dialog opens. The counterpart is a drop-down list without a text length: an account is chosen,
// not typed.
const DialogTemplate& account_transfer_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 137,
        .caption = u"资金划入划出",
        .width = 135,
        .height = 150,
        .controls = {label(kNoId, u"转帐时间:", {14, 8, 37, 8}), date_field({56, 6, 57, 12}),
                     label(kNoId, u"对应帐户:", {14, 28, 37, 8}),
                     drop_down_list(kCounterpart, {56, 26, 57, 63}),
                     label(kNoId, u"金    额：", {14, 48, 41, 8}),
                     edit(kSum, {56, 46, 57, 12}, 8, numeric_filter),
                     label(kNoId, u"说    明：", {14, 67, 40, 8}),
                     edit(kNote, {56, 65, 71, 12}, kNoteLength),
                     group_box(u"方向", {13, 84, 114, 39}),
                     radio_button(kIn, u"转入", {21, 97, 40, 15}),
                     radio_button(kOut, u"转出", {77, 97, 44, 16}),
                     delete_button({13, 126, 30, 12}),
                     push_button(kIdOk, u"确定", {67, 126, 30, 12}),
                     push_button(kIdCancel, u"取消", {97, 126, 30, 12})},
        .scrolls_with_input_panel = true};
    return dialog;
}

// Has no price or amount field, since bonus shares cost nothing: date, code and quantity make up
// the record, with an optional note.
const DialogTemplate& bonus_share_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 138,
        .caption = u"送股",
        .width = 135,
        .height = 137,
        .controls = {label(kNoId, u"送股时间:", {14, 17, 38, 8}), date_field({55, 14, 57, 13}),
                     label(kNoId, u"证券代码:", {14, 37, 39, 8}),
                     combo_box(kCode, {55, 34, 57, 63}, kCodeLength),
                     label(kNoId, u"数    量：", {14, 55, 40, 8}),
                     edit(kQuantity, {55, 53, 57, 12}, 6, digits_only),
                     label(kNoId, u"说    明：", {14, 74, 40, 8}),
                     edit(kNote, {55, 72, 70, 12}, kNoteLength), delete_button({14, 90, 30, 12}),
                     push_button(kIdOk, u"确定", {66, 90, 30, 12}),
                     push_button(kIdCancel, u"取消", {95, 90, 30, 12})}};
    return dialog;
}

}  // namespace pw
