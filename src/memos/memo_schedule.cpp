/*
 * Works out when a memo comes round again and applies that step to the memo. acknowledge_reminder
 * stores the date that next_reminder_date returns, then compares it with the end date to decide
 * whether the memo is finished.
 */
#include "memos/memo_schedule.h"

#include <chrono>

#include "memos/periodicity.h"

namespace pw {
namespace {

// Calendar days, carrying into the next month and year. A damaged stored date (month 13, day 40)
// is carried the same way rather than refused.
Date add_days(const Date& date, int count) {
    using namespace std::chrono;
    // Months are carried before days. Month 13 of 2003, day 40, plus 7 becomes January 2004, then
    // 46 days past the 1st: 16 February 2004.
    const year_month first_month = year{date.year} / January + months{date.month - 1};
    const year_month_day moved{sys_days{first_month / 1} + days{date.day - 1 + count}};
    Date result = date;
    result.year = static_cast<uint16_t>(static_cast<int>(moved.year()));
    result.month = static_cast<uint16_t>(static_cast<unsigned>(moved.month()));
    result.day = static_cast<uint16_t>(static_cast<unsigned>(moved.day()));
    result.day_of_week = static_cast<uint16_t>(weekday{sys_days{moved}}.c_encoding());
    return result;
}

}  // namespace

Date next_reminder_date(const Memo& memo) {
    const std::optional<Period> period = period_of(memo.periodicity);
    if (!period) return memo.start_date;
    if (period->days != 0) return add_days(memo.next_date, period->days);
    Date on_start_day = memo.next_date;
    on_start_day.day = memo.start_date.day;
    return add_months(on_start_day, period->months);
}

void acknowledge_reminder(Memo& memo) {
    memo.next_date = next_reminder_date(memo);
    // Both dates are now the start date, so the difference below is 0 and the memo finishes
    // whatever end date it had.
    if (!period_of(memo.periodicity)) memo.end_date = memo.start_date;
    if (day_difference(memo.end_date, memo.next_date) >= 0) memo.finished = 1;
}

}  // namespace pw
