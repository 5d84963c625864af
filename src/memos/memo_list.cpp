#include "memos/memo_list.h"

namespace pw {

Memo* add_memo(MemoList& memos, MemoValues values) {
    Memo memo;
    memo.start_date = values.start_date;
    memo.end_date = values.end_date;
    memo.next_date = values.start_date;
    memo.periodicity = values.periodicity;
    memo.advance_days = values.advance_days;
    memo.text = std::move(values.text);
    return memos.add(std::move(memo));
}

}  // namespace pw
