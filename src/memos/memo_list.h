#pragma once

#include <string>

#include "store/id_list.h"
#include "store/records.h"

namespace pw {

using MemoList = IdList<Memo>;

struct MemoValues {
    Date start_date;
    Date end_date;
    uint16_t periodicity = 0;
    uint16_t advance_days = 0;
    std::u16string text;
};

// A new memo at the end: the next id, next reminder on the start date, not finished.
// None when the list is full.
Memo* add_memo(MemoList& memos, MemoValues values);
// A memo read from the data file keeps its id and `finished`; its next reminder goes back to the
// start date, because reminders are not kept across runs.
Memo* restore_memo(MemoList& memos, Memo stored);

}  // namespace pw
