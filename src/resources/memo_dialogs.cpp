/*
 * Lays out the memo dialog, a small one that leaves part of the screen uncovered, and returns the
 * one static template at each call.
 */
#include "resources/memo_dialogs.h"

namespace pw {

using namespace control_style;

// The up-down arrows start at x 77, just where the days field ends (57 + 20), so the two read as
// one control and must be moved together. The buttons end at 88 + 12 = 100 of a height of 102,
// which leaves hardly any room below.
const DialogTemplate& memo_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 113,
        .caption = u"记事",
        .width = 135,
        .height = 102,
        .controls = {label(kNoId, u"开始日期", {3, 4, 31, 8}),
                     date_picker(kStartDate, {38, 1, 55, 12}, 0, u"yyyy-MM-dd"),
                     label(kNoId, u"结束日期", {3, 18, 31, 8}),
                     date_picker(kEndDate, {38, 16, 55, 12}, 0, u"yyyy-MM-dd"),
                     label(kNoId, u"提醒方式", {3, 32, 31, 8}),
                     drop_down_list(kPeriodicity, {38, 30, 55, 52}),
                     label(kNoId, u"提前提醒天数", {3, 46, 46, 8}),
                     edit(kAdvanceDays, {57, 44, 20, 12}, 5, digits_only),
                     up_down(kAdvanceDaysUpDown, {77, 44, 9, 12}),
                     multi_line_edit(kText, {7, 58, 120, 26}, kTextFieldLength),
                     push_button(kIdOk, u"确定", {59, 88, 30, 12}),
                     push_button(kIdCancel, u"取消", {92, 88, 30, 12})},
        .full_screen = false};
    return dialog;
}

}  // namespace pw
