/*
 * Lays out the two closing price dialogs, one for typing a price and one for fetching prices, each
 * as a static template built at its first call.
 */
#include "resources/price_dialogs.h"

namespace pw {

using namespace control_style;

// The close button has its own id, so escape_id has to name it for Esc to find it. default_id is
// not given and keeps the template's initial value.
const DialogTemplate& closing_price_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 435,
        .caption = u"录入收盘价",
        .width = 135,
        .height = 133,
        .controls = {label(kNoId, u"证券代码:", {20, 12, 35, 8}),
                     edit(kCode, {62, 10, 40, 12}, kCodeLength),
                     label(kNoId, u"若为新股，请添证券名称", {21, 29, 83, 8}),
                     label(kNoId, u"证券名称:", {20, 46, 35, 8}),
                     edit(kName, {62, 44, 40, 12}, kNameLength),
                     label(kNoId, u"收 盘 价:", {20, 63, 40, 8}),
                     edit(kPrice, {62, 61, 40, 12}, kPriceLength, numeric_filter),
                     push_button(kAdd, u"添加", {58, 84, 30, 12}),
                     push_button(kClose, u"关闭", {92, 84, 30, 12})},
        .escape_id = kClose};
    return dialog;
}

// The day picker and the path field share the place (33, 53) under one row label. The path and its
// browse button start hidden and belong together: code that shows them has to hide the day, and
// the other way round. Without a visible edit field at the start, Return in a field is not covered
// by the template tests here.
const DialogTemplate& closing_price_fetch_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 124,
        .caption = u"获取证券收盘价",
        .width = 135,
        .height = 153,
        .controls = {tab_control(kSource, {3, 12, 128, 114}),
                     label(kRowLabel, u"位置:", {12, 55, 20, 8}),
                     date_picker(kDay, {33, 53, 62, 12}, 0, u"yyyy-MM-dd"),
                     edit(kPath, {33, 53, 70, 12}, kPathLength, hidden),
                     push_button(kBrowse, u"浏览", {107, 54, 18, 11}, hidden),
                     label(kStatus, u"处理状态", {12, 76, 110, 8}),
                     progress_bar(kProgress, {12, 93, 111, 11}),
                     push_button(kStart, u"开始", {70, 135, 31, 12}),
                     push_button(kClose, u"关闭", {103, 135, 30, 12})},
        // Its buttons lie under the input panel: with the panel up, the dialog scrolls to them.
        .scrolls_with_input_panel = true,
        .default_id = kStart,
        .escape_id = kClose};
    return dialog;
}

}  // namespace pw
