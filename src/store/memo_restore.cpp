#include "store/memo_restore.h"

#include <chrono>

#include "common/text.h"

namespace pw {
namespace {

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

Memo* restore_memo(MemoList& memos, Memo stored) {
    if (!is_plausible_next_date(stored)) stored.next_date = stored.start_date;
    stored.text = first_units(stored.text, kMaxMemoTextLength);
    return memos.restore(std::move(stored));
}

}  // namespace pw
