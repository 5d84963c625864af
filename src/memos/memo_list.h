#pragma once

#include <cstddef>
#include <string>

#include "store/file_layout.h"
#include "store/id_list.h"

namespace pw {

// The longest memo text, in UTF-16 units: the stored record keeps no more.
inline constexpr size_t kMaxMemoTextLength = layout::memo::kMaxTextLength;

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

// A memo read from the data file: keeps its id and `finished`; the counter advances by one.
// Its stored next reminder is kept when it is a calendar date from the start date to the end date,
// so acknowledgements last across runs; any other value restarts the schedule at the start date.
// None when the list is full.
Memo* restore_memo(MemoList& memos, Memo stored);

// Replaces the schedule and the text, and restarts the schedule: next reminder on the start date,
// not finished.
void update_memo(Memo& memo, MemoValues values);

// Removes the memo with its text; false, and nothing changed, when it is not in the list.
bool delete_memo(MemoList& memos, const Memo* memo);

}  // namespace pw
