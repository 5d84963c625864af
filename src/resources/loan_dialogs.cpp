/*
 * Lays out the loan calculator and the repayment schedule, each built at its first call and shared
 * by later ones. Neither has the usual pair of ok and cancel buttons, so the templates name the
 * ids that Return and Esc press.
 */
#include "resources/loan_dialogs.h"

namespace pw {

using namespace control_style;

// The radio buttons choose which of principal, payment and rate is worked out from the others; the
// term is not among the choices. The compute and close buttons have ids of their own, so
// default_id and escape_id must name them: Return in a field then computes and Esc closes. The
// lower group ends at 107 + 50 = 157, within the height of 162.
const DialogTemplate& loan_calculator_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 107,
        .caption = u"贷款计算器",
        .width = 137,
        .height = 162,
        .controls = {group_box(u"贷款信息", {2, 12, 93, 89}),
                     label(kNoId, u"贷款总额", {6, 29, 31, 8}),
                     edit(kPrincipal, {46, 26, 36, 12}, kAmountLength, numeric_filter),
                     label(kNoId, u"年利率", {6, 42, 23, 8}),
                     edit(kAnnualRate, {46, 39, 36, 12}, kAmountLength, numeric_filter),
                     label(kNoId, u"%", {84, 42, 10, 8}, centred),
                     label(kNoId, u"贷款期限", {6, 56, 31, 8}),
                     edit(kTerm, {46, 53, 36, 12}, kTermLength, digits_only),
                     label(kNoId, u"月", {84, 55, 10, 8}, centred),
                     label(kNoId, u"偿还频率", {6, 71, 31, 8}),
                     drop_down_list(kFrequency, {46, 68, 37, 45}),
                     label(kNoId, u"每期还款额", {6, 85, 38, 8}),
                     edit(kPayment, {46, 82, 37, 12}, kAmountLength, numeric_filter),
                     group_box(u"计算选项", {2, 107, 99, 50}),
                     radio_button(kSolvePrincipal, u"求贷款总额", {25, 119, 53, 10}),
                     radio_button(kSolvePayment, u"求每期还款额", {25, 130, 61, 10}),
                     radio_button(kSolveRate, u"求年利率", {25, 141, 46, 10}),
                     push_button(kCompute, u"计算", {99, 16, 30, 12}),
                     push_button(kSchedule, u"还款表", {99, 32, 30, 12}),
                     push_button(kClose, u"关闭", {99, 46, 30, 12})},
        .scrolls_with_input_panel = true,
        .default_id = kCompute,
        .escape_id = kClose};
    return dialog;
}

// There is no button here: Esc is mapped to kIdOk, the id of the navigation bar's "ok". The rows
// frame ends at 7 + 111 = 118, and the totals follow from 122 in steps of 9, the last ending at
// 148 of 162. A taller frame would run into the first total.
const DialogTemplate& repayment_schedule_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 109,
        .caption = u"贷款还款表",
        .width = 135,
        .height = 162,
        // The totals one to a line, wide enough for a principal of nine digits and its interest.
        .controls = {label(kRows, u"", {0, 7, 135, 111}), label(kNoId, u"本金", {9, 122, 16, 8}),
                     label(kPrincipalTotal, u"", {42, 122, 90, 8}),
                     label(kNoId, u"利息", {9, 131, 16, 8}),
                     label(kInterestTotal, u"", {42, 131, 90, 8}),
                     label(kNoId, u"总付款额", {9, 140, 31, 8}),
                     label(kPaymentTotal, u"", {42, 140, 90, 8})},
        .escape_id = kIdOk};
    return dialog;
}

}  // namespace pw
