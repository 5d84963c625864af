/*
 * Orders the rows of the two securities reports. Each comparison wraps its column key in a small
 * function and hands it to one shared routine, which compares numeric keys where the column has
 * them and codes otherwise; the direction flag is applied last, to the finished result.
 */
#include "securities_reports/report_sorting.h"

#include <cmath>

#include "common/sort_order.h"
#include "store/account_entries.h"

namespace pw {
namespace {

constexpr int kDateColumn = 0;
constexpr int kCodeColumn = 1;

// By the keys where the column has them, else by code or not at all.
template <typename KeyOf>
int order_of(const Transaction& a, const Transaction& b, int column, const KeyOf& key_of) {
    // Whether a key exists depends on the column alone, so once `a` has one, `b` has one too and
    // can be read without a test.
    if (const std::optional<double> key_a = key_of(a))
        return whole_difference_order(*key_a, *key_of(b));
    if (column == kCodeColumn) return sign_of(a.code.compare(b.code));
    return 0;
}

double day_key(const Transaction& record) {
    // The time of day is dropped: 23:00 and 1:00 on the same date give the same key.
    return static_cast<double>(day_number(record.date));
}

}  // namespace

std::optional<double> trade_row_key(const Transaction& record, const Account& account, int column) {
    constexpr int kAmountColumn = 3;
    if (column == kDateColumn) return day_key(record);
    // The sign is dropped, so -100.20 and 100.79 are 0.59 apart and compare equal.
    if (column == kAmountColumn) return std::fabs(booked_amount(record, account));
    return std::nullopt;
}

std::optional<double> profit_and_loss_row_key(const Transaction& trade, int column) {
    constexpr int kPriceColumn = 2;
    constexpr int kProfitColumn = 3;
    if (column == kDateColumn) return day_key(trade);
    if (column == kPriceColumn) return trade.price;
    // Profit keeps its sign, so a loss of 5.50 sorts before a gain of 6.00.
    if (column == kProfitColumn) return trade.realized;
    return std::nullopt;
}

const std::u16string* report_row_code(const Transaction& record, int column) {
    // The pointer leads into the record itself and is good only as long as the record is.
    return column == kCodeColumn ? &record.code : nullptr;
}

int compare_trade_rows(const Transaction& a, const Transaction& b, const Account& account,
                       int column, bool flipped) {
    const auto key_of = [&](const Transaction& record) {
        return trade_row_key(record, account, column);
    };
    return directed(order_of(a, b, column, key_of), flipped);
}

int compare_profit_and_loss_rows(const Transaction& a, const Transaction& b, int column,
                                 bool flipped) {
    const auto key_of = [&](const Transaction& trade) {
        return profit_and_loss_row_key(trade, column);
    };
    return directed(order_of(a, b, column, key_of), flipped);
}

}  // namespace pw
