/*
 * Runs a table of holding pairs through compare_holdings, once in ascending order and once with
 * the flag set, so every row checks both directions.
 */
#include "securities/holding_sorting.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Fills just the four fields the sorts read; the rest keep their defaults.
Holding holding(std::u16string code, int32_t quantity, double cost, double market_value) {
    return {
        .code = std::move(code), .quantity = quantity, .cost = cost, .market_value = market_value};
}

struct SortCase {
    // Column 4 is beyond the sortable ones, and its row expects 0 even though the quantities and
    // figures differ.
    int column;
    Holding a, b;
    int expected;  // ascending, flag clear
};

TEST(HoldingSorting, ComparesEachColumnAsTheListShowsIt) {
    const SortCase cases[] = {
        {0, holding(u"000001", 1, 0, 0), holding(u"600000", 1, 0, 0), -1},
        {0, holding(u"600000", 1, 0, 0), holding(u"60000", 1, 0, 0), 1},
        {1, holding(u"a", 500, 0, 0), holding(u"b", 1000, 0, 0), -1},
        {1, holding(u"a", 1000, 0, 0), holding(u"b", 1000, 0, 0), 0},
        // Costs are compared by their absolute values, cut to a whole difference.
        {2, holding(u"a", 1, 100.0, 0), holding(u"b", 1, 100.6, 0), 0},
        {2, holding(u"a", 1, 100.6, 0), holding(u"b", 1, 100.0, 0), 0},
        {2, holding(u"a", 1, -300.0, 0), holding(u"b", 1, 200.0, 0), 1},
        {3, holding(u"a", 1, 0, 50.0), holding(u"b", 1, 0, 51.5), -1},
        {3, holding(u"a", 1, 0, 51.0), holding(u"b", 1, 0, 50.2), 0},
        {4, holding(u"a", 1, 0, 0), holding(u"b", 9, 9, 9), 0},
    };
    for (const SortCase& c : cases) {
        EXPECT_EQ(compare_holdings(c.a, c.b, c.column, false), c.expected)
            << "column " << c.column << " of " << c.a.quantity << " and " << c.b.quantity;
        // Negating 0 gives 0, so rows that compare equal must stay equal when the flag is set; a
        // reversal that turned them into 1 would fail here.
        EXPECT_EQ(compare_holdings(c.a, c.b, c.column, true), -c.expected)
            << "the flag reverses column " << c.column;
    }
}

}  // namespace
}  // namespace pw
