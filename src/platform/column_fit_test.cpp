/*
 * Runs fit_columns over a table of column sets and compares the widths it returns with the
 * expected ones, one test per row.
 */
#include "platform/column_fit.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

struct FitCase {
    const char* what;
    std::vector<ColumnRoom> columns;
    int available;
    // For 50, 50, 68 and 68 wanted in 224 dots the excess is 12, against spares of 8, 20, 12 and
    // 12. The shares round down to 1, 4, 2 and 2, and the 3 dots left come one each from the three
    // rightmost columns: 49, 45, 65, 65.
    std::vector<int> widths;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase.
void PrintTo(const FitCase& fit, std::ostream* out) {
    *out << fit.what;
}

class ColumnFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ColumnFitTest, GivesEachColumnItsWidth) {
    EXPECT_EQ(fit_columns(GetParam().columns, GetParam().available), GetParam().widths)
        << GetParam().what;
}

// Mostly records beside a scroll bar: date, category (gives way), amount.
INSTANTIATE_TEST_SUITE_P(
    Lists, ColumnFitTest,
    ::testing::Values(
        FitCase{"all fit as on the handheld",
                {{65, 63, false}, {111, 26, true}, {60, 40, false}}, 238, {65, 111, 60}},
        FitCase{"a wide figure widens its column; the date's spare dots go, then the category's",
                {{65, 63, false}, {111, 26, true}, {82, 82, false}}, 224, {63, 79, 82}},
        FitCase{"the category down to its least",
                {{65, 63, false}, {111, 26, true}, {140, 140, false}}, 224, {63, 26, 140}},
        FitCase{"figures share the shortfall as they can spare it",
                {{50, 42, false}, {50, 30, false}, {68, 56, false}, {68, 56, false}}, 224,
                {49, 45, 65, 65}},
        FitCase{"no column below its widest cell: the list scrolls sideways",
                {{50, 42, false}, {60, 60, false}, {82, 82, false}, {82, 82, false}}, 224,
                {42, 60, 82, 82}},
        FitCase{"a figure wider than wanted is never cut", {{40, 90, false}}, 238, {90}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace pw
