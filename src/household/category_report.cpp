/*
 * Walks the journal once and adds each entry that passes counts to the row of its category and to
 * the totals. counts drops securities records and transfers, then tests account, date range and
 * sign. row_of maps a category to the index of its row, which stays valid when the vector grows.
 */
#include "household/category_report.h"

#include <unordered_map>

namespace pw {
namespace {

bool counts(const Transaction& entry, ReportMode mode, const Account* current, ListRange range,
            const Date& today) {
    if (entry.book == static_cast<uint16_t>(Book::securities) || entry.other_account) return false;
    if (counts_current_account_only(mode) && entry.account != current) return false;
    if (!in_list_range(entry.date, range, today)) return false;
    switch (mode) {
        case ReportMode::income_all_accounts:
        case ReportMode::income_current_account:
            // An amount of 0 fails both this test and the expense one, so it shows up in the
            // all-amounts modes alone.
            return entry.amount > 0;
        case ReportMode::expense_all_accounts:
        case ReportMode::expense_current_account:
            return entry.amount < 0;
        case ReportMode::all_accounts:
        case ReportMode::current_account:
            break;
    }
    return true;
}

}  // namespace

bool counts_current_account_only(ReportMode mode) {
    return mode == ReportMode::current_account || mode == ReportMode::income_current_account ||
           mode == ReportMode::expense_current_account;
}

CategoryReport build_category_report(const Store& store, ReportMode mode, ListRange range,
                                     const Date& today) {
    CategoryReport report;
    report.rows.reserve(store.categories.size());
    std::unordered_map<const Category*, size_t> row_of;
    for (const Transaction& entry : store.journal) {
        if (!counts(entry, mode, store.current_account, range, today)) continue;
        // The size before the push is the index the new row gets. Entries without a category share
        // one row under the null key.
        const auto [found, added] = row_of.try_emplace(entry.category, report.rows.size());
        if (added) report.rows.push_back({entry.category, 0.0});
        report.rows[found->second].sum += entry.amount;
        report.total += entry.amount;
        (entry.amount < 0 ? report.expense_total : report.income_total) += entry.amount;
    }
    return report;
}

}  // namespace pw
