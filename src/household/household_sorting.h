#pragma once

#include <optional>
#include <string>

#include "household/category_report.h"
#include "store/records.h"

namespace pw {

// The column sorts of the household lists; negative when `a` goes first, reversed while the flag
// is set. Money columns cut `a` to a whole number, subtract `b` and cut the difference, so sums
// closer than 1 may compare equal one way round and not the other, as the handheld sorted them.

// How money columns order two sums, as the comparisons below do; keys of day numbers order the
// same way.
int money_order(double a, double b);

// The numbers and texts the columns of the two lists sort by, read once a row: the keys ordered
// by `money_order` (texts by code units) give the orders the comparisons below give.
std::optional<double> entry_sort_key(const Transaction& entry, int column);
std::optional<double> report_row_sort_key(const ReportRow& row, int column);
const std::u16string* report_row_text_key(const ReportRow& row, int column);

// Records list: "日 期" by whole days, the middle column not at all, "金 额" by the first side's
// amount (not the booked amount shown).
int compare_entries(const Transaction& a, const Transaction& b, int column, bool flipped);

// Category report: "收 支 分 类" by name in code units, "小 计" by sum.
int compare_report_rows(const ReportRow& a, const ReportRow& b, int column, bool flipped);

}  // namespace pw
