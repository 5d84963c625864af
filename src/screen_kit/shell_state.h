#pragma once

#include <cstdint>
#include <optional>

#include "common/date.h"
#include "store/active_book.h"
#include "store/records.h"

namespace pw {

struct Holding;

// Which screen fills the client area.
enum class ScreenKind : uint8_t {
    account_list,
    household_records,
    category_list,
    category_report,
    reminders,
    exchange_rates,
    securities_account,
    trade_list,
    profit_and_loss,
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

// How the list on the screen is shown, kept across the screens of a book.
struct ListState {
    ListRange range = ListRange::all;
    bool sort_flipped = false;  // the sort-direction flag
    bool item_held = false;     // a held item showed its popup; ignore the activation that follows
    // The household records list shows notes instead of category names in its middle column,
    // from the header click that chose them to the end of the run.
    bool notes_in_middle_column = false;
};

// The row each kind of list has chosen: the commands of the menus act on it.
struct ChosenRows {
    Transaction* record = nullptr;
    Category* category = nullptr;
    Memo* memo = nullptr;
    Currency* currency = nullptr;
    const Holding* holding = nullptr;

    friend bool operator==(const ChosenRows&, const ChosenRows&) = default;
};

// What the shell remembers between screens.
struct ShellState {
    ActiveBook active_book = ActiveBook::main_screen;
    ScreenKind screen_kind = ScreenKind::account_list;
    ListState list;
    ChosenRows chosen;
    SummaryFigures figures;
};

}  // namespace pw
