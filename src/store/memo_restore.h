#pragma once

#include <cstddef>

#include "store/file_layout.h"
#include "store/id_list.h"

namespace pw {

// The longest memo text, in UTF-16 units: the stored record keeps no more.
inline constexpr size_t kMaxMemoTextLength = layout::memo::kMaxTextLength;

// A memo read from the data file: keeps its id and `finished`; the counter advances by one.
// Its stored next reminder is kept when it is a calendar date from the start date to the end date,
// so acknowledgements last across runs; any other value restarts the schedule at the start date.
// None when the list is full.
Memo* restore_memo(MemoList& memos, Memo stored);

}  // namespace pw
