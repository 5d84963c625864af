#pragma once

#include "store/id_list.h"

namespace pw {

// A reminder that passed this many days ago is still shown; an older one is not.
inline constexpr int kOverdueReminderDays = 30;

// Whether the memo belongs in the reminder list on `today` (dates by calendar day only). Never
// once finished. Otherwise due when its next reminder lies within its schedule (start date to end
// date) and is today or at most `advance_days` ahead, or when it passed 1 to 30 days ago, wherever
// it lies.
bool is_memo_due(const Memo& memo, const Date& today);

// Whether any memo is due; stops at the first.
bool any_memo_due(const MemoList& memos, const Date& today);

// Whether the memo's next reminder lies in today's year and month.
bool memo_in_month(const Memo& memo, const Date& today);

}  // namespace pw
