#include "memos/memo_list.h"

#include <chrono>

#include "common/text.h"

namespace pw {
namespace {

void set_schedule(Memo& memo, MemoValues values) {
    memo.start_date = values.start_date;
    memo.end_date = values.end_date;
    memo.next_date = values.start_date;
    memo.periodicity = values.periodicity;
    memo.advance_days = values.advance_days;
    memo.finished = 0;
    memo.text = first_units(values.text, kMaxMemoTextLength);
}

bool is_calendar_date(const Date& date) {
    using namespace std::chrono;
    return year_month_day{year{date.year}, month{date.month}, day{date.day}}.ok();
}

// A next reminder outside the schedule (or no date at all) cannot have come from acknowledging it.
bool is_plausible_next_date(const Memo& memo) {
    return is_calendar_date(memo.next_date) &&
           day_difference(memo.start_date, memo.next_date) >= 0 &&
           day_difference(memo.next_date, memo.end_date) >= 0;
}

}  // namespace

Memo* add_memo(MemoList& memos, MemoValues values) {
    Memo memo;
    set_schedule(memo, std::move(values));
    return memos.add(std::move(memo));
}

Memo* restore_memo(MemoList& memos, Memo stored) {
    if (!is_plausible_next_date(stored)) stored.next_date = stored.start_date;
    stored.text = first_units(stored.text, kMaxMemoTextLength);
    return memos.restore(std::move(stored));
}

void update_memo(Memo& memo, MemoValues values) {
    set_schedule(memo, std::move(values));
}

bool delete_memo(MemoList& memos, const Memo* memo) {
    return memo && memos.remove(memo);
}

}  // namespace pw
