/*
 * Adds, changes and deletes memos; adding and changing share one helper, so both start the
 * schedule afresh.
 */
#include "memos/memo_list.h"

#include "common/text.h"

namespace pw {
namespace {

// Sets every field given here but not the id, so a changed memo keeps its own.
void set_schedule(Memo& memo, MemoValues values) {
    memo.start_date = values.start_date;
    memo.end_date = values.end_date;
    memo.next_date = values.start_date;
    memo.periodicity = values.periodicity;
    memo.advance_days = values.advance_days;
    memo.finished = 0;
    memo.text = first_units(values.text, kMaxMemoTextLength);
}

}  // namespace

Memo* add_memo(MemoList& memos, MemoValues values) {
    Memo memo;
    set_schedule(memo, std::move(values));
    return memos.add(std::move(memo));
}

void update_memo(Memo& memo, MemoValues values) {
    set_schedule(memo, std::move(values));
}

bool delete_memo(MemoList& memos, const Memo* memo) {
    // The null test comes first, so remove is called only with a memo.
    return memo && memos.remove(memo);
}

}  // namespace pw
