/*
 * Builds the memo screen over the store's memos and carries out its commands. The buttons and the
 * host's command table lead to the same private methods; edit, delete and acknowledge take their
 * memo from the host's chosen state, which the list sets. The rows come from memos_in_range, which
 * reads the range from the host's state at each fill, so the range must be set before the list is
 * filled.
 */
#include "memos/memo_screen.h"

#include <utility>

#include "memos/memo_dialog.h"
#include "memos/memo_due.h"
#include "memos/memo_list.h"
#include "memos/memo_schedule.h"
#include "platform/qt_text.h"
#include "screen_kit/commands.h"
#include "screen_kit/screen_controls.h"

namespace pw {
namespace {

constexpr int kShownTextLength = 20;

// The first 20 units of the text, and no more than its first line.
QString shown_text(const std::u16string& text) {
    // Without a carriage return, find gives npos and substr keeps the whole text. An empty text
    // gives an empty string, since position 0 is still valid.
    const std::u16string first_line = text.substr(0, text.find(u'\r'));
    return to_qstring(first_line.substr(0, kShownTextLength));
}

// The reminder list starts 25 lower and is 25 shorter, so both lists end at the same height: 50 +
// 220 and 25 + 245 are both 270.
QRect list_place(MemoMode mode) {
    return mode == MemoMode::reminders ? QRect(0, 50, 240, 220) : QRect(0, 25, 240, 245);
}

ListDescription<Memo> memo_list(MemoMode mode) {
    return {.id = MemoScreen::kListId,
            .geometry = list_place(mode),
            .columns = {{QStringLiteral(" 发生日期"), 65, Qt::AlignLeft},
                        {QStringLiteral("记 事"), 172, Qt::AlignLeft, ColumnFit::gives_way}},
            .text_of =
                [](const Memo& memo, int column) {
                    return column == 0 ? to_qstring(date_text(memo.next_date))
                                       : shown_text(memo.text);
                },
            .one_click_activation = false,
            .hold_enabled = false,
            .texts = {.caption = u"警告",
                      .nothing_to_edit = u"请选择要修改的记事!",
                      .nothing_to_delete = u"请选择要删除的记事!",
                      .delete_question = u"将删除此记事,确实要删除吗!"}};
}

bool admitted(const Memo& memo, ListRange range, const Date& today) {
    switch (range) {
        case ListRange::today:
            return is_memo_due(memo, today);
        case ListRange::this_month:
            return memo_in_month(memo, today);
        case ListRange::all:
            break;
    }
    return true;
}

}  // namespace

bool MemoScreen::open(ScreenHost& host, Store& store, MemoMode mode) {
    const bool reminders = mode == MemoMode::reminders;
    const ListRange range = reminders ? ListRange::today : ListRange::all;
    // Set even when no reminder is due and the caller shows the account list instead.
    host.state().list.range = range;
    if (reminders && !any_memo_due(store.memos, local_now())) return false;
    begin_screen(host, {.kind = ScreenKind::reminders, .range = range});
    // No pointer is kept here: the constructor makes the screen a Qt child of its list's view,
    // which deletes it.
    new MemoScreen(host, store, mode);
    return true;
}

// host_ and store_ are declared before list_, so they are bound by the time the list receives
// callbacks that reach through them.
MemoScreen::MemoScreen(ScreenHost& host, Store& store, MemoMode mode)
    : host_(host),
      store_(store),
      list_(host, memo_list(mode),
            {.rows = [this] { return memos_in_range(); },
             .chosen = [this](Memo* memo) { host_.state().chosen.memo = memo; }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    add_buttons(mode);
    if (mode == MemoMode::list) add_range_selector();
    host.set_screen_commands(ScreenKind::reminders,
                             {.new_item = [this] { new_memo(); },
                              .edit_item = [this] { edit_memo(); },
                              .delete_item = [this] { delete_memo_with_confirmation(); },
                              .acknowledge = [this] { acknowledge(); },
                              .refresh = [this] { list_.fill(); }});
    list_.fill();
}

void MemoScreen::add_buttons(MemoMode mode) {
    const auto add = [this](int id, const char16_t* text, QRect place, void (MemoScreen::*act)()) {
        add_screen_button(host_, this, id, to_qstring(text), place,
                          [this, act] { (this->*act)(); });
    };
    // The memos belong to the household book: the securities book shows no buttons for them.
    if (host_.state().active_book == ActiveBook::household) {
        add(command::kNewButton, u"新建", {2, 2, 40, 20}, &MemoScreen::new_memo);
        add(command::kEditButton, u"修改", {44, 2, 40, 20}, &MemoScreen::edit_memo);
        add(command::kDeleteButton, u"删除", {86, 2, 40, 20},
            &MemoScreen::delete_memo_with_confirmation);
    }
    // This stands outside the book check, so reminders can be acknowledged in either book. The
    // button takes the corner that the range selector has in list mode; the two are never built
    // together.
    if (mode == MemoMode::reminders)
        add(command::kAcknowledgeButton, u"知道了!", {150, 2, 80, 20}, &MemoScreen::acknowledge);
}

void MemoScreen::add_range_selector() {
    add_screen_combo(
        host_, this, kRangeComboId,
        {QStringLiteral("所有记事"), QStringLiteral("今日提醒"), QStringLiteral("本月记事")},
        {150, 2, 80, 22}, [this](int index) {
            // The index is used as the range itself, so the three texts must stay in the order of
            // the ListRange values.
            host_.state().list.range = static_cast<ListRange>(index);
            list_.fill();
        });
}

std::vector<Memo*> MemoScreen::memos_in_range() {
    const ListRange range = host_.state().list.range;
    // Read once per fill, so that the rows are judged against the same moment.
    const Date today = local_now();
    std::vector<Memo*> rows;
    // Taken by reference because the rows must point at the stored memos: acknowledging and
    // editing write through these pointers.
    for (Memo& memo : store_.memos) {
        if (admitted(memo, range, today)) rows.push_back(&memo);
    }
    return rows;
}

void MemoScreen::new_memo() {
    list_.save_and_refill(run_memo_dialog(host_.dialog_parent(), store_.memos, nullptr));
}

void MemoScreen::edit_memo() {
    // The choice is cleared before the dialog runs, so the next command needs a row to be chosen
    // again. With nothing chosen, null is passed on and the list asks for a row.
    list_.edit_chosen(std::exchange(host_.state().chosen.memo, nullptr), [this](Memo& memo) {
        return run_memo_dialog(host_.dialog_parent(), store_.memos, &memo);
    });
}

void MemoScreen::delete_memo_with_confirmation() {
    // After a delete the old choice would point at a memo no longer in the store, so it is given
    // up beforehand, even if the user then cancels.
    list_.delete_chosen(std::exchange(host_.state().chosen.memo, nullptr),
                        [this](Memo& memo) { return delete_memo(store_.memos, &memo); });
}

// The memo stays chosen; once no longer due it leaves the reminder list.
void MemoScreen::acknowledge() {
    Memo* memo = host_.state().chosen.memo;
    if (!memo) {
        list_.say(u"请选择要取消提醒的记事!");
        return;
    }
    acknowledge_reminder(*memo);
    // There is no dialog to cancel here, so the change is reported as made without a condition.
    list_.save_and_refill(true);
}

}  // namespace pw
