#pragma once

#include <vector>

#include "common/date.h"
#include "store/store.h"

namespace pw {

// What a category report counts: all household accounts or the current one, and all amounts,
// incomes (greater than 0) or expenses (less than 0). The numbers are the commands' modes.
enum class ReportMode {
    all_accounts = 1,
    current_account = 2,
    income_all_accounts = 3,
    income_current_account = 4,
    expense_all_accounts = 5,
    expense_current_account = 6,
};

bool counts_current_account_only(ReportMode mode);

struct ReportRow {
    const Category* category = nullptr;
    double sum = 0.0;
};

// One row per category with a counted entry, in the order the journal first meets them, and the
// totals: overall, incomes (counted amounts of 0 or more) and expenses (the negative ones).
struct CategoryReport {
    std::vector<ReportRow> rows;
    double total = 0.0;
    double income_total = 0.0;
    double expense_total = 0.0;
};

// Transfers and securities records are never counted; second-level sums stay on their own rows.
CategoryReport build_category_report(const Store& store, ReportMode mode, ListRange range,
                                     const Date& today);

}  // namespace pw
