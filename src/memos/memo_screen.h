#pragma once

#include <QObject>

#include "screen_kit/screen_list.h"
#include "store/store.h"

namespace pw {

enum class MemoMode { reminders, list };

// Screen 4: the memos that are due, with "知道了!" to acknowledge one (reminder mode), or all
// memos, today's reminders or this month's, chosen in a drop-down list (list mode); with buttons
// to add, change and delete memos.
class MemoScreen : public QObject {
    Q_OBJECT

  public:
    static constexpr int kListId = 0x8809;
    static constexpr int kRangeComboId = 0x8820;

    // Builds the screen in place of the current one and says whether it did: in reminder mode
    // nothing is built when no memo is due, and the caller shows the account list instead.
    static bool open(ScreenHost& host, Store& store, MemoMode mode);

  private:
    MemoScreen(ScreenHost& host, Store& store, MemoMode mode);

    void add_buttons(MemoMode mode);
    void add_range_selector();
    std::vector<Memo*> memos_in_range();
    void new_memo();
    void edit_memo();
    void delete_memo_with_confirmation();
    void acknowledge();

    ScreenHost& host_;
    Store& store_;
    ScreenList<Memo> list_;
};

}  // namespace pw
