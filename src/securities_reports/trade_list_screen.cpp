/*
 * Shows the records of the current account in a sortable list and lets the user change one. The
 * list calls back into the screen for its rows, for the total in the shell state and for opening a
 * record, and the account and range are read afresh at each call. A change follows a fixed order:
 * rows are let go, the dialog runs, the shell's choices are corrected and the list is filled
 * again.
 */
#include "securities_reports/trade_list_screen.h"

#include <cmath>

#include "common/number_text.h"
#include "platform/qt_text.h"
#include "securities/trade_dialog.h"
#include "securities_reports/activity_text.h"
#include "securities_reports/report_sorting.h"
#include "store/account_entries.h"
#include "store/journal_operations.h"

namespace pw {
namespace {

QString cell_text(const Transaction& record, const Account* account, int column) {
    switch (column) {
        case 0:
            return to_qstring(date_text(record.date));
        case 1:
            return to_qstring(record.code);
        case 2:
            return to_qstring(activity_text(record.kind));
        default:
            // The amount is shown by its size, matching the sort of this column; without a current
            // account there is no side to book it on, so the cell stays blank.
            return account ? to_qstring(money_text(std::fabs(booked_amount(record, *account))))
                           : QString();
    }
}

// The functions keep a reference to the store and not to an account, so they follow a switch of
// account; the store must outlive the list.
ListDescription<Transaction> trade_list(const Store& store) {
    return {.id = TradeListScreen::kListId,
            .geometry = {0, 0, 240, 240},
            .columns = {{QStringLiteral("日 期"), 70, Qt::AlignHCenter},
                        {QStringLiteral("代 码"), 54, Qt::AlignHCenter},
                        {QStringLiteral("活 动"), 64, Qt::AlignHCenter, ColumnFit::gives_way},
                        {QStringLiteral("金 额"), 52, Qt::AlignHCenter}},
            .text_of = [&store](
                           const Transaction& record,
                           int column) { return cell_text(record, store.current_account, column); },
            .hold_enabled = false,
            .flips_direction = [](int) { return true; },
            .compare =
                [&store](const Transaction& a, const Transaction& b, int column, bool flipped) {
                    // Without an account no amount can be booked, so all rows count as equal and
                    // keep no particular order.
                    if (!store.current_account) return 0;
                    return compare_trade_rows(a, b, *store.current_account, column, flipped);
                },
            .sort_key = [&store](const Transaction& record, int column) -> std::optional<double> {
                if (!store.current_account) return std::nullopt;
                return trade_row_key(record, *store.current_account, column);
            },
            .text_key = report_row_code};
}

}  // namespace

TradeListScreen* TradeListScreen::open(ScreenHost& host, Store& store, HoldingLists& holdings) {
    // The range has to be in the shell state before the screen is built, because the constructor
    // already fills the list from it.
    begin_screen(host, {.kind = ScreenKind::trade_list, .range = ListRange::today});
    // The constructor hands the new screen to the list's view as its Qt parent, which deletes it,
    // so callers must not.
    return new TradeListScreen(host, store, holdings);
}

TradeListScreen::TradeListScreen(ScreenHost& host, Store& store, HoldingLists& holdings)
    : host_(host),
      store_(store),
      holdings_(holdings),
      list_(host, trade_list(store),
            {.rows = [this] { return records_in_range(); },
             .show_figures =
                 [this](const std::vector<Transaction*>& records) {
                     const Account* account = store_.current_account;
                     host_.state().figures.screen_total =
                         account ? entries_total(records, *account) : 0.0;
                 },
             .chosen = [this](Transaction* record) { host_.state().chosen.record = record; },
             .opened = [this](Transaction& record) { change_record(record); }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    host.set_screen_commands(ScreenKind::trade_list, {.refresh = [this] { list_.fill(); },
                                                      .choose_record = record_chooser(list_)});
    // Balances are brought up to date before the first fill.
    recompute_balances(store.accounts, store.journal, host.state().active_book);
    list_.fill();
}

// The dialog may delete the record: the list lets go of its rows first, and the holdings it
// leaves behind are rebuilt, so no screen keeps one of the old holdings either.
void TradeListScreen::change_record(Transaction& record) {
    Account* account = store_.current_account;
    if (!account) return;
    // Must come before the dialog, as a deleted record would leave its row pointing at nothing.
    list_.forget_rows();
    const TradeOutcome outcome =
        run_trade_change_dialog(host_.dialog_parent(), store_, holdings_, *account, record);
    ShellState& state = host_.state();
    // Cleared whatever the outcome, since the chosen holding may be one of those replaced.
    state.chosen.holding = nullptr;
    // An edited or untouched record stays chosen; a deleted one must not be.
    state.chosen.record = outcome == TradeOutcome::deleted ? nullptr : &record;
    // The list is refilled even when nothing changed, because its rows were let go above.
    list_.save_and_refill(outcome != TradeOutcome::unchanged);
}

std::vector<Transaction*> TradeListScreen::records_in_range() {
    if (!store_.current_account) return {};
    // The clock is read at each fill, so a list left open past midnight moves on to the new day
    // when it is refreshed.
    return entries_of_account(store_.journal, *store_.current_account, host_.state().list.range,
                              local_now());
}

}  // namespace pw
