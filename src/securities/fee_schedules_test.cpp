/*
 * Pins both built-in sets of fee schedules, value by value and in order, so a changed rate or a
 * swapped row fails here. Each test fills a list and hands it with a table of literals to
 * expect_schedules; the test of today's rules also looks every market type up through
 * current_fee_schedule.
 */
#include "securities/fee_schedules.h"

#include <gtest/gtest.h>

#include <span>

namespace pw {
namespace {

// One expected row. The surcharge has no member because expect_schedules requires zero for it in
// every row.
struct Expected {
    std::u16string market_type;
    double commission_rate, stamp_tax_rate, min_commission, transfer_fee;
    StampTaxSides stamp_tax_sides;
    TransferFeeBasis transfer_fee_basis;
};

// The caller's table must hold ten rows, as only the size of the list under test is asserted.
void expect_schedules(const FeeScheduleList& schedules, std::span<const Expected> expected) {
    // A fatal assertion, because the loop below would index past the end of a shorter list.
    ASSERT_EQ(schedules.records.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const FeeSchedule& s = schedules.records[i];
        EXPECT_EQ(s.market_type, expected[i].market_type) << i;
        // Exact comparison of the rates works because the constants are copied into the list
        // without arithmetic. The streamed index names the failing row.
        EXPECT_EQ(s.commission_rate, expected[i].commission_rate) << i;
        EXPECT_EQ(s.stamp_tax_rate, expected[i].stamp_tax_rate) << i;
        EXPECT_EQ(s.min_commission, expected[i].min_commission) << i;
        EXPECT_EQ(s.transfer_fee, expected[i].transfer_fee) << i;
        EXPECT_EQ(s.surcharge, 0.0) << i;
        EXPECT_EQ(s.stamp_tax_sides, expected[i].stamp_tax_sides) << i;
        EXPECT_EQ(s.transfer_fee_basis, expected[i].transfer_fee_basis) << i;
    }
}

constexpr StampTaxSides kBoth = StampTaxSides::both;
constexpr StampTaxSides kSales = StampTaxSides::sales_only;
constexpr TransferFeeBasis kUnits = TransferFeeBasis::per_thousand_units;
constexpr TransferFeeBasis kValue = TransferFeeBasis::trade_value;

TEST(FeeSchedules, ANewBookGetsTodaysRulesInTheTenPlaces) {
    FeeScheduleList schedules;
    // A leftover schedule shows that the defaults replace the contents: if they were merely
    // appended, the list would have eleven records and the size assertion would fail.
    append_fee_schedule(schedules, {.market_type = u"旧"});
    create_default_fee_schedules(schedules);
    const Expected expected[] = {
        {u"深市股票", 0.00025, 0.0005, 5.0, 0.00001, kSales, kValue},
        {u"深市基金", 0.00025, 0, 5.0, 0, kSales, kValue},
        {u"深投资基金", 0.00025, 0, 5.0, 0, kSales, kValue},
        {u"深债券", 0.0002, 0, 0, 0, kSales, kValue},
        {u"深B股", 0.0003, 0.0005, 5.0, 0.0002, kSales, kValue},
        {u"沪市股票", 0.00025, 0.0005, 5.0, 0.00001, kSales, kValue},
        {u"沪市基金", 0.00025, 0, 5.0, 0, kSales, kValue},
        {u"沪投资基金", 0.00025, 0, 5.0, 0, kSales, kValue},
        {u"沪债券", 0.0002, 0, 0, 0, kSales, kValue},
        {u"沪B股", 0.0003, 0.0005, 5.0, 0.0002, kSales, kValue},
    };
    expect_schedules(schedules, expected);
    for (const Expected& e : expected) {
        const FeeSchedule* current = current_fee_schedule(e.market_type);
        // Has to stop the test on a null pointer, since the next line dereferences it.
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->commission_rate, e.commission_rate);
    }
    // A market type outside the ten yields nullptr and no fallback schedule.
    EXPECT_EQ(current_fee_schedule(u"北交所"), nullptr);
}

// Here the transfer fee is an amount per thousand units, so 1.0 stands where today's table has a
// fraction of the value such as 0.00001, and stamp tax falls on purchases as well as sales.
TEST(FeeSchedules, TheHandheldsRulesAreTheTenDocumentedSchedules) {
    FeeScheduleList schedules;
    create_original_fee_schedules(schedules);
    const Expected expected[] = {
        {u"深市股票", 0.0035, 0.002, 5.0, 0, kBoth, kUnits},
        {u"深市基金", 0.003, 0, 5.0, 0, kBoth, kUnits},
        {u"深投资基金", 0.0025, 0, 0, 0, kBoth, kUnits},
        {u"深债券", 0.002, 0, 0, 0, kBoth, kUnits},
        {u"深B股", 0.0043, 0.002, 0, 0, kBoth, kUnits},
        {u"沪市股票", 0.0035, 0.002, 10.0, 1.0, kBoth, kUnits},
        {u"沪市基金", 0.003, 0, 10.0, 0, kBoth, kUnits},
        {u"沪投资基金", 0.0025, 0, 5.0, 0, kBoth, kUnits},
        {u"沪债券", 0.002, 0, 0, 0, kBoth, kUnits},
        {u"沪B股", 0.0043, 0.002, 0, 1.0, kBoth, kUnits},
    };
    expect_schedules(schedules, expected);
}

}  // namespace
}  // namespace pw
