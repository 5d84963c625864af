/*
 * Lays out the household book's entry dialog once, at the first call, and returns that same
 * template from then on.
 */
#include "resources/entry_dialogs.h"

namespace pw {

using namespace control_style;

// One layout serves several kinds of entry, so controls overlap: the category list and the two
// direction buttons share the area from x 64, and the hidden target account list lies over the
// right half of the account label. Code that switches the kind has to show one set and hide the
// other.
const DialogTemplate& entry_dialog::dialog_template() {
    static const DialogTemplate dialog{
        .number = 114,
        .caption = u"收支记录",
        .width = 134,
        .height = 137,
        .controls = {
            tab_control(kKindTabs, {1, 5, 132, 94}), label(kNoId, u"日期:", {4, 22, 40, 10}),
            date_picker(kDate, {64, 20, 66, 12}, 0, u"yyyy-MM-dd"),
            label(kCategoryLabel, u"收支分类:", {4, 36, 58, 10}),
            drop_down_list(kCategory, {64, 35, 66, 75}),
            radio_button(kDirectionIn, u"转入", {64, 33, 34, 10}),
            radio_button(kDirectionOut, u"转出", {99, 34, 31, 10}),
            label(kAccountLabel, u"帐户：当前账户", {4, 50, 126, 10}),
            drop_down_list(kTargetAccount, {64, 49, 66, 44}, hidden),
            label(kNoId, u"金额:", {4, 64, 40, 10}),
            edit(kAmount, {64, 64, 66, 12}, kAmountLength, right_aligned | numeric_filter),
            label(kNoId, u"说明:", {4, 80, 30, 10}), edit(kNote, {35, 79, 95, 12}, kNoteLength),
            push_button(kIdOk, u"确定", {65, 101, 30, 12}),
            push_button(kIdCancel, u"取消", {99, 101, 30, 12})}};
    return dialog;
}

}  // namespace pw
