#pragma once

#include <string>
#include <string_view>

#include "common/refusal.h"
#include "memos/memo_list.h"

namespace pw {

// The field of the memo dialog that a refusal sends the focus back to.
enum class MemoField { text };

// What the memo dialog shows and holds when "确定" is pressed.
struct MemoForm {
    Date start_date;
    Date end_date;
    int periodicity_position = 0;  // in the list of periodicity texts
    std::u16string advance_days;   // as typed
    std::u16string text;

    friend bool operator==(const MemoForm&, const MemoForm&) = default;
};

// The dialog's first values: the memo `editing`, or a new one-time memo from today to today with
// three days' notice and no text.
MemoForm memo_form_of(const Memo* editing, const Date& today);

// The typed advance notice as an unsigned whole number of days: 0 when the text does not start
// with a number (or starts with a negative one), 65,535 at most, as the record holds no more.
uint16_t read_advance_days(std::u16string_view text);

// The values to store: the typed fields as they stand (an end date before the start date, no
// notice or an empty text are allowed) and the first 1,023 units of the text. The one refusal is
// a new memo when the list already holds as many as the file can keep.
CheckResult<MemoValues, MemoField> check_memo_form(const MemoList& memos, const MemoForm& form,
                                                   const Memo* editing);

// Stores checked values: changes `editing`, or adds a new memo when it is none. The memo stored.
Memo* save_memo(MemoList& memos, MemoValues values, Memo* editing);

}  // namespace pw
