#include "securities_reports/report_sorting.h"

#include <cmath>

#include "common/sort_order.h"
#include "store/account_entries.h"

namespace pw {
namespace {

constexpr int kDateColumn = 0;
constexpr int kCodeColumn = 1;

// The two columns both reports share; 0 for any other.
int shared_order(const Transaction& a, const Transaction& b, int column) {
    if (column == kDateColumn) return day_order(a.date, b.date);
    if (column == kCodeColumn) return sign_of(a.code.compare(b.code));
    return 0;
}

}  // namespace

int compare_trade_rows(const Transaction& a, const Transaction& b, const Account& account,
                       int column, bool flipped) {
    constexpr int kAmountColumn = 3;
    const int order = column == kAmountColumn
                          ? whole_difference_order(std::fabs(booked_amount(a, account)),
                                                   std::fabs(booked_amount(b, account)))
                          : shared_order(a, b, column);
    return directed(order, flipped);
}

int compare_profit_and_loss_rows(const Transaction& a, const Transaction& b, int column,
                                 bool flipped) {
    constexpr int kPriceColumn = 2;
    constexpr int kProfitColumn = 3;
    int order = 0;
    if (column == kPriceColumn) {
        order = whole_difference_order(a.price, b.price);
    } else if (column == kProfitColumn) {
        order = whole_difference_order(a.realized, b.realized);
    } else {
        order = shared_order(a, b, column);
    }
    return directed(order, flipped);
}

}  // namespace pw
