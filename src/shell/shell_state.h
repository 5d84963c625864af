#pragma once

#include <cstdint>
#include <optional>

#include "common/date.h"
#include "store/active_book.h"
#include "store/records.h"

namespace pw {

struct Holding;

// Which screen fills the client area. The exchange-rate list and the securities account screen
// share 5: the generic commands tell them apart by what the screen offers.
enum class ScreenKind : uint8_t {
    account_list = 0,
    household_records = 1,
    category_list = 2,
    category_report = 3,
    reminders = 4,
    exchange_rates = 5,
    securities_account = 5,
    trade_list = 6,
    profit_and_loss = 7,
};

// The figures the lists compute when they are filled and the painter shows under them. They keep
// their last values when a screen is left.
struct SummaryFigures {
    double screen_total = 0.0;
    double report_income_total = 0.0;
    double report_expense_total = 0.0;
    double period_fees = 0.0;
    double period_dividends = 0.0;
    double period_profit = 0.0;
    long long trade_count = 0;
    // The oldest day among the closing prices of the listed holdings (year 0: a day not known);
    // none when no holding is listed.
    std::optional<Date> oldest_price_day;
};

// What the shell remembers between screens; every screen reads and sets it.
struct ShellState {
    ActiveBook active_book = ActiveBook::main_screen;
    ScreenKind screen_kind = ScreenKind::account_list;
    ListRange list_range = ListRange::all;
    int report_mode = 1;
    bool sort_flipped = false;  // the sort-direction flag
    bool item_held = false;     // a held item showed its popup; ignore the activation that follows
    // The household records list shows notes instead of category names in its middle column,
    // from the header click that chose them to the end of the run.
    bool notes_in_middle_column = false;
    Transaction* current_record = nullptr;
    Category* current_category = nullptr;
    Memo* current_memo = nullptr;
    Currency* current_currency = nullptr;
    const Holding* current_holding = nullptr;
    SummaryFigures figures;
};

}  // namespace pw
