/*
 * Turns a memo into the values of the dialog's form and a filled form back into values to store.
 * Opening calls memo_form_of; confirming calls check_memo_form and, unless it refuses, save_memo
 * with the result. Nothing in the list changes before that last step.
 */
#include "memos/memo_form.h"

#include <algorithm>

#include "common/number_reading.h"
#include "common/number_text.h"
#include "common/text.h"
#include "memos/periodicity.h"

namespace pw {

MemoForm memo_form_of(const Memo* editing, const Date& today) {
    if (!editing) {
        return {
            .start_date = today,
            .end_date = today,
            .periodicity_position = periodicity_position(static_cast<uint16_t>(Periodicity::once)),
            .advance_days = u"3"};
    }
    return {.start_date = editing->start_date,
            .end_date = editing->end_date,
            .periodicity_position = periodicity_position(editing->periodicity),
            .advance_days = count_text(editing->advance_days),
            .text = editing->text};
}

uint16_t read_advance_days(std::u16string_view text) {
    // Clamped before the cast, which would otherwise wrap: 65536 would become 0 and -5 would
    // become 65531.
    const int32_t days = read_integer(text);
    return static_cast<uint16_t>(std::clamp<int32_t>(days, 0, UINT16_MAX));
}

CheckResult<MemoValues, MemoField> check_memo_form(const MemoList& memos, const MemoForm& form,
                                                   const Memo* editing) {
    // Changing a memo adds no record, so a full list refuses only new ones.
    if (!editing && memos.full()) {
        return Refusal<MemoField>{
            {u"记事已满(65535条)，不能再增加记事！", u"警告", MessageIcon::warning},
            MemoField::text};
    }
    return MemoValues{.start_date = form.start_date,
                      .end_date = form.end_date,
                      .periodicity = periodicity_code(form.periodicity_position),
                      .advance_days = read_advance_days(form.advance_days),
                      .text = first_units(form.text, kMaxMemoTextLength)};
}

Memo* save_memo(MemoList& memos, MemoValues values, Memo* editing) {
    // Null when the list has no room; a change returns the same pointer it was given.
    if (!editing) return add_memo(memos, std::move(values));
    update_memo(*editing, std::move(values));
    return editing;
}

}  // namespace pw
