#pragma once

#include "store/store.h"

class QWidget;

namespace pw {

// Dialog 113: a new memo (`editing` none) or the changed one. Returns true when it was stored.
bool run_memo_dialog(QWidget* screen, MemoList& memos, Memo* editing);

}  // namespace pw
