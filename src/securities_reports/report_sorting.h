#pragma once

#include <optional>
#include <string>

#include "store/records.h"

namespace pw {

// The column sorts of the securities reports; negative when `a` goes first, reversed while the
// sort-direction flag is set. Money columns compare the difference cut to a whole number, so
// values less than 1 apart compare equal.

// The number a column sorts by, when it sorts by one: rows are ordered by the whole difference of
// their keys ("日 期" by day numbers), as the comparisons below do. None for the other columns.
std::optional<double> trade_row_key(const Transaction& record, const Account& account, int column);
std::optional<double> profit_and_loss_row_key(const Transaction& trade, int column);
// "代 码" of both lists sorts by the code's units.
const std::u16string* report_row_code(const Transaction& record, int column);

// Trade list of `account`: "日 期" by whole days, "代 码" by code units, "活 动" not at all,
// "金 额" by the size of the booked amount.
int compare_trade_rows(const Transaction& a, const Transaction& b, const Account& account,
                       int column, bool flipped);

// Profit-and-loss list: "日 期", "代 码", "价 格" by price, "盈 亏" by realised profit.
int compare_profit_and_loss_rows(const Transaction& a, const Transaction& b, int column,
                                 bool flipped);

}  // namespace pw
