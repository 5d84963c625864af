/*
 * Takes the book one step back or forward through the saver's change log and brings the user back
 * to the same place. undo_change and redo_change pick the step and hand it to take_step, which
 * empties the screen, runs the step on the store, rebuilds the holdings and lets show_again open a
 * screen that still makes sense. Separately, show_undo_items writes the names of the next steps
 * into the menu bar.
 */
#include <QAction>

#include "household/category_report.h"
#include "platform/menu_bar.h"
#include "platform/modal_guard.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "screen_kit/commands.h"
#include "securities/holdings.h"
#include "shell/shell.h"
#include "startup/step_name.h"

namespace pw {

void Shell::undo_change() {
    if (!saver_ || !saver_->history().log().can_undo()) return;
    const ChangeLog& log = saver_->history().log();
    // done() counts the steps in force, so with 3 steps and done() at 2, undo takes index 1 and
    // redo index 2. The id is read before the step moves that count.
    take_step(&DataFileSaver::undo, u"撤销", step_record_id(log.steps()[log.done() - 1]));
}

void Shell::redo_change() {
    if (!saver_ || !saver_->history().log().can_redo()) return;
    const ChangeLog& log = saver_->history().log();
    take_step(&DataFileSaver::redo, u"重做", step_record_id(log.steps()[log.done()]));
}

// Undo and redo read the whole book anew: the screen lets go of its records first, and is built
// again where the user was, on the account of the same id, with the step's record chosen.
void Shell::take_step(std::optional<std::u16string> (DataFileSaver::*step)(Store& store),
                      std::u16string_view verb, std::optional<uint32_t> record) {
    // Nothing happens while a modal window is open, and no message is shown.
    if (modal_widget()) return;
    const ScreenKind kind = state_.screen_kind;
    // Kept as an id, because the pointer does not survive the store being read anew.
    const std::optional<uint32_t> account =
        store_.current_account ? std::optional(store_.current_account->id) : std::nullopt;
    clear_screen();
    state_.chosen = {};
    store_.current_account = nullptr;
    // An empty result means failure; the steps below still run, so the user gets a screen back
    // either way.
    const std::optional<std::u16string> name = (saver_->*step)(store_);
    rebuild_holdings(holdings_, store_);
    // Finds nothing if the step took the account away, and show_again then falls back to the
    // account list.
    if (account) store_.current_account = store_.accounts.find(*account);
    show_again(kind);
    // Looked up by the kind now shown, which differs from the earlier one after a fallback.
    const auto commands = screen_commands_.find(state_.screen_kind);
    if (name && record && commands != screen_commands_.end() && commands->second.choose_record)
        commands->second.choose_record(*record);
    ui_seam::show_message(
        window_.screen(),
        name ? UserMessage{u"已" + std::u16string(verb) + u"：" + *name, std::u16string(verb)}
             : UserMessage{u"未能" + std::u16string(verb) + u"：数据文件或撤销记录无法写入。",
                           std::u16string(verb), MessageIcon::warning});
}

void Shell::show_again(ScreenKind kind) {
    // Tested before the kind, because the main screen keeps the kind of the screen left behind.
    if (state_.active_book == ActiveBook::main_screen) {
        show_main_screen();
        return;
    }
    const bool has_account = store_.current_account != nullptr;
    switch (kind) {
        case ScreenKind::household_records:
        case ScreenKind::securities_account:
            if (has_account) return open_account_records(store_.current_account);
            break;
        case ScreenKind::category_list:
            return open_category_list();
        case ScreenKind::category_report:
            // A report that counts more than the current account can open without one.
            if (has_account || !counts_current_account_only(report_mode_))
                return open_category_report(report_mode_);
            break;
        case ScreenKind::reminders:
            return open_memo_list();
        case ScreenKind::exchange_rates:
            return open_exchange_rates();
        case ScreenKind::trade_list:
            if (has_account) return open_trade_list();
            break;
        case ScreenKind::profit_and_loss:
            if (has_account) return open_profit_and_loss();
            break;
        case ScreenKind::account_list:
            break;
    }
    show_account_list();
}

// "撤销 删除 支出 35.50 餐饮": the items of the menu bar shown name the steps they take.
void Shell::show_undo_items() {
    MenuBar* bar = window_.menu_bar();
    if (!bar) return;
    const ChangeLog* log = saver_ ? &saver_->history().log() : nullptr;
    const auto show = [&](int command, std::u16string_view verb, bool can,
                          const std::u16string& name) {
        // A bar may lack the item, which is then skipped.
        QAction* item = bar->popup_item_of(command);
        if (!item) return;
        item->setText(to_qstring(can ? std::u16string(verb) + u" " + name : std::u16string(verb)));
        item->setEnabled(can);
    };
    // Without a saver, or with no step to take, the item shows its bare verb and is disabled.
    show(command::kUndo, u"撤销", log && log->can_undo(), log ? log->undo_name() : u"");
    show(command::kRedo, u"重做", log && log->can_redo(), log ? log->redo_name() : u"");
}

}  // namespace pw
