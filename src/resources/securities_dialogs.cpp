/*
 * Lays out two read-only sheets of figures, one for a holding and one for a securities account.
 * Both pair a caption without an id with a right-aligned value label whose id is in the dialog's
 * kIds; those ids are the only handle for putting figures in. The templates are function-local
 * statics, built on first use and constant afterwards, so figures belong in the opened dialog and
 * not in the template.
 */
#include "resources/securities_dialogs.h"

namespace pw {

using namespace control_style;

// Rows are 13 units apart, from 12 down to 142. Captions end at 66, one unit before the values at
// 67. The yield caption is longer, so it starts at 9 instead of 20 and ends at 60. A row added
// below 142 starts at 155 and ends at 164, still within the height of 170.
const DialogTemplate& holding_details_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 132,
        .caption = u"持仓详情",
        .width = 135,
        .height = 170,
        .controls = {label(kNoId, u"证券代码:", {20, 12, 46, 9}),
                     label(kCode, u"", {67, 12, 47, 9}, right_aligned),
                     label(kNoId, u"证券名称:", {20, 25, 46, 9}),
                     label(kName, u"", {67, 25, 47, 9}, right_aligned),
                     label(kNoId, u"持仓数量:", {20, 38, 46, 9}),
                     label(kQuantity, u"", {67, 38, 47, 9}, right_aligned),
                     label(kNoId, u"持仓成本:", {20, 51, 46, 9}),
                     label(kCost, u"", {67, 51, 47, 9}, right_aligned),
                     label(kNoId, u"市    值:", {20, 64, 46, 9}),
                     label(kMarketValue, u"", {67, 64, 47, 9}, right_aligned),
                     label(kNoId, u"浮动盈亏:", {20, 77, 46, 9}),
                     label(kFloatingProfit, u"", {67, 77, 47, 9}, right_aligned),
                     label(kNoId, u"含费浮盈:", {20, 90, 46, 9}),
                     label(kProfitAfterFees, u"", {67, 90, 47, 9}, right_aligned),
                     label(kNoId, u"均    价:", {20, 103, 46, 9}),
                     label(kAveragePrice, u"", {67, 103, 47, 9}, right_aligned),
                     label(kNoId, u"收 盘 价:", {20, 116, 46, 9}),
                     label(kClosePrice, u"", {67, 116, 47, 9}, right_aligned),
                     label(kNoId, u"保 本 价:", {20, 129, 46, 9}),
                     label(kBreakEvenPrice, u"", {67, 129, 47, 9}, right_aligned),
                     label(kNoId, u"浮动收益率%:", {9, 142, 51, 9}),
                     label(kYield, u"", {67, 142, 47, 9}, right_aligned)},
        .escape_id = kIdOk};
    return dialog;
}

// The value labels start out with their caption's text, not blank as in the holding sheet, so a
// label that is never set shows its caption twice. Rows are 16 units apart; the last ends at 150
// of 161. Only the date is a picker, and it shows the form yyyy-MM-dd.
const DialogTemplate& account_details_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 142,
        .caption = u"帐户详情",
        .width = 135,
        .height = 161,
        .controls = {label(kNoId, u"建立时间：", {16, 13, 42, 9}),
                     date_picker(kOpeningDate, {61, 11, 54, 13}, 0, u"yyyy-MM-dd"),
                     label(kNoId, u"帐户名称：", {16, 29, 42, 9}),
                     label(kName, u"帐户名称：", {59, 29, 56, 9}, right_aligned),
                     label(kNoId, u"帐户类型：", {16, 45, 42, 9}),
                     label(kKind, u"帐户类型：", {59, 45, 56, 9}, right_aligned),
                     label(kNoId, u"开户资金：", {16, 61, 42, 9}),
                     label(kOpeningFunds, u"开户资金：", {59, 61, 56, 9}, right_aligned),
                     label(kNoId, u"划转资金：", {16, 77, 42, 9}),
                     label(kFundsTransferred, u"划转资金：", {59, 77, 56, 9}, right_aligned),
                     label(kNoId, u"资产总额：", {16, 93, 42, 9}),
                     label(kTotalAssets, u"资产总额：", {59, 93, 56, 9}, right_aligned),
                     label(kNoId, u"持仓总值：", {16, 109, 42, 9}),
                     label(kHoldingsValue, u"持仓总值：", {59, 109, 56, 9}, right_aligned),
                     label(kNoId, u"现金余额：", {16, 125, 42, 9}),
                     label(kBalance, u"现金余额：", {59, 125, 56, 9}, right_aligned),
                     label(kNoId, u"累计盈亏：", {16, 141, 42, 9}),
                     label(kAccumulatedProfit, u"累计盈亏：", {59, 141, 56, 9}, right_aligned)},
        .lowers_input_panel = true,
        .escape_id = kIdOk};
    return dialog;
}

}  // namespace pw
