#pragma once

#include <string>

#include "store/memo_restore.h"

namespace pw {

struct MemoValues {
    Date start_date;
    Date end_date;
    uint16_t periodicity = 0;
    uint16_t advance_days = 0;
    std::u16string text;  // cut to kMaxMemoTextLength units when stored
};

// A new memo at the end: the next id, next reminder on the start date, not finished.
// None when the list is full.
Memo* add_memo(MemoList& memos, MemoValues values);

// Replaces the schedule and the text, and restarts the schedule: next reminder on the start date,
// not finished.
void update_memo(Memo& memo, MemoValues values);

// Removes the memo with its text; false, and nothing changed, when it is not in the list.
bool delete_memo(MemoList& memos, const Memo* memo);

}  // namespace pw
