/*
 * Orders the rows of two lists by column number, either pair by pair or through keys read from one
 * row at a time. A column that has no sort gives no key, or a result of 0. The pairwise functions
 * work out the plain order first and apply the flip last.
 */
#include "household/household_sorting.h"

#include <cmath>

#include "common/sort_order.h"

namespace pw {

// The argument order matters: (10.5, 9.5) gives trunc(10 - 9.5) = 0, while (9.5, 10.5) gives
// trunc(9 - 10.5) = -1. Swapping arguments is no substitute for flipping the result.
int money_order(double a, double b) {
    return sign_of(std::trunc(std::trunc(a) - b));
}

std::optional<double> entry_sort_key(const Transaction& entry, int column) {
    if (column == 0) return static_cast<double>(day_number(entry.date));
    if (column == 2) return entry.amount;
    return std::nullopt;
}

std::optional<double> report_row_sort_key(const ReportRow& row, int column) {
    if (column == 1) return row.sum;
    return std::nullopt;
}

const std::u16string* report_row_text_key(const ReportRow& row, int column) {
    // A row of no category sorts as an empty name.
    static const std::u16string kNoName;
    if (column != 0) return nullptr;
    // Static, because its address outlives the call; a real name is valid only as long as its
    // category.
    return row.category ? &row.category->name : &kNoName;
}

int compare_entries(const Transaction& a, const Transaction& b, int column, bool flipped) {
    int result = 0;
    if (column == 0) {
        result = day_order(a.date, b.date);
    } else if (column == 2) {
        result = money_order(a.amount, b.amount);
    }
    return directed(result, flipped);
}

int compare_report_rows(const ReportRow& a, const ReportRow& b, int column, bool flipped) {
    int result = 0;
    if (column == 0) {
        const std::u16string_view none;
        const int order = (a.category ? std::u16string_view(a.category->name) : none)
                              .compare(b.category ? std::u16string_view(b.category->name) : none);
        result = sign_of(order);
    } else if (column == 1) {
        result = money_order(a.sum, b.sum);
    }
    return directed(result, flipped);
}

}  // namespace pw
