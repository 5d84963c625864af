/*
 * Decides which memos to remind of, from whole-day differences between today, the next reminder
 * and the schedule.
 */
#include "memos/memo_due.h"

#include <algorithm>

namespace pw {

bool is_memo_due(const Memo& memo, const Date& today) {
    if (memo.finished == 1) return false;
    // Positive when the reminder is still to come, negative once it has passed.
    const int64_t days_ahead = day_difference(today, memo.next_date);
    const bool within_schedule = day_difference(memo.start_date, memo.next_date) >= 0 &&
                                 day_difference(memo.next_date, memo.end_date) >= 0;
    if (within_schedule && days_ahead >= 0 && days_ahead <= memo.advance_days) return true;
    // Seen on 15 June, a reminder of 16 May gives -30 and is due; 15 May gives -31 and is not.
    return days_ahead >= -kOverdueReminderDays && days_ahead <= -1;
}

bool any_memo_due(const MemoList& memos, const Date& today) {
    return std::any_of(memos.begin(), memos.end(),
                       [&](const Memo& memo) { return is_memo_due(memo, today); });
}

bool memo_in_month(const Memo& memo, const Date& today) {
    return in_list_range(memo.next_date, ListRange::this_month, today);
}

}  // namespace pw
