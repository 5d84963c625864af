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

const Transaction& record_of(const void* row) {
    return *static_cast<const Transaction*>(row);
}

QString cell_text(const Transaction& record, const Account* account, int column) {
    switch (column) {
        case 0:
            return to_qstring(date_text(record.date));
        case 1:
            return to_qstring(record.code);
        case 2:
            return to_qstring(activity_text(record.kind));
        default:
            return account ? to_qstring(money_text(std::fabs(booked_amount(record, *account))))
                           : QString();
    }
}

ListDescription trade_list(const Store& store) {
    return {.id = TradeListScreen::kListId,
            .geometry = {0, 0, 240, 240},
            .columns = {{QStringLiteral("日 期"), 70, Qt::AlignHCenter},
                        {QStringLiteral("代 码"), 54, Qt::AlignHCenter},
                        {QStringLiteral("活 动"), 64, Qt::AlignHCenter, ColumnFit::gives_way},
                        {QStringLiteral("金 额"), 52, Qt::AlignHCenter}},
            .text_of =
                [&store](const void* row, int column) {
                    return cell_text(record_of(row), store.current_account, column);
                },
            .hold_enabled = false,
            .flips_direction = [](int) { return true; },
            .compare =
                [&store](const void* a, const void* b, int column, bool flipped) {
                    if (!store.current_account) return 0;
                    return compare_trade_rows(record_of(a), record_of(b), *store.current_account,
                                              column, flipped);
                },
            .sort_key = [&store](const void* row, int column) -> std::optional<double> {
                if (!store.current_account) return std::nullopt;
                return trade_row_key(record_of(row), *store.current_account, column);
            }};
}

}  // namespace

TradeListScreen* TradeListScreen::open(ScreenHost& host, Store& store, HoldingLists& holdings) {
    ShellState& state = host.state();
    state.list_range = ListRange::today;
    host.clear_screen();
    state.screen_kind = ScreenKind::trade_list;
    auto* screen = new TradeListScreen(host, store, holdings);
    recompute_balances(store.accounts, store.journal, state.active_book);
    screen->fill();
    return screen;
}

TradeListScreen::TradeListScreen(ScreenHost& host, Store& store, HoldingLists& holdings)
    : host_(host),
      store_(store),
      holdings_(holdings),
      list_(
          host, trade_list(store),
          {.chosen =
               [this](void* row) { host_.state().current_record = static_cast<Transaction*>(row); },
           .opened = [this](void* row) { change_record(static_cast<Transaction*>(row)); }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    host.set_screen_commands(ScreenKind::trade_list, {.refresh = [this] { fill(); }});
}

// The dialog may delete the record: the list lets go of its rows first, and the holdings it
// leaves behind are rebuilt, so no screen keeps one of the old holdings either.
void TradeListScreen::change_record(Transaction* record) {
    Account* account = store_.current_account;
    if (!account || !record) return;
    list_.forget_rows();
    const TradeOutcome outcome =
        run_trade_change_dialog(host_.dialog_parent(), store_, holdings_, *account, *record);
    ShellState& state = host_.state();
    state.current_holding = nullptr;
    state.current_record = outcome == TradeOutcome::deleted ? nullptr : record;
    if (outcome != TradeOutcome::unchanged) host_.save_changes();
    fill();
}

void TradeListScreen::fill() {
    const Account* account = store_.current_account;
    std::vector<Transaction*> records;
    if (account) {
        records =
            entries_of_account(store_.journal, *account, host_.state().list_range, local_now());
    }
    host_.state().figures.screen_total = account ? entries_total(records, *account) : 0.0;
    list_.set_rows({records.begin(), records.end()});
    host_.repaint();
}

}  // namespace pw
