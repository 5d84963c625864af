#pragma once

#include <string>

#include "store/id_list.h"

namespace pw {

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

}  // namespace pw
