#include "household/household_sorting.h"

#include <cmath>

namespace pw {
namespace {

int sign_of(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

int money_order(double a, double b) {
    return sign_of(std::trunc(std::trunc(a) - b));
}

int directed(int result, bool flipped) {
    return flipped ? -result : result;
}

}  // namespace

int compare_entries(const Transaction& a, const Transaction& b, int column, bool flipped) {
    int result = 0;
    if (column == 0) {
        result = sign_of(static_cast<double>(day_difference(b.date, a.date)));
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
