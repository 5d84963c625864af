/*
 * Compares the built-in schedules, row by row, with a second copy of the table written out here,
 * so a changed rate, name or position fails until both tables agree.
 */
#include "securities_reports/fee_schedules.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(DefaultFeeSchedules, AreTheTenDocumentedSchedulesInOrder) {
    FeeScheduleList schedules;
    // This extra record shows that the list is emptied first: if it survived, the count would be
    // 11.
    append_fee_schedule(schedules, {.market_type = u"旧"});
    create_default_fee_schedules(schedules);
    struct Expected {
        std::u16string market_type;
        double commission_rate, stamp_tax_rate, min_commission, transfer_fee;
    } const expected[] = {
        {u"深市股票", 0.0035, 0.002, 5.0, 0}, {u"深市基金", 0.003, 0, 5.0, 0},
        {u"深投资基金", 0.0025, 0, 0, 0},     {u"深债券", 0.002, 0, 0, 0},
        {u"深B股", 0.0043, 0.002, 0, 0},      {u"沪市股票", 0.0035, 0.002, 10.0, 1.0},
        {u"沪市基金", 0.003, 0, 10.0, 0},     {u"沪投资基金", 0.0025, 0, 5.0, 0},
        {u"沪债券", 0.002, 0, 0, 0},          {u"沪B股", 0.0043, 0.002, 0, 1.0},
    };
    // ASSERT ends the test on a wrong count, so the loop cannot index past a shorter list.
    ASSERT_EQ(schedules.records.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const FeeSchedule& s = schedules.records[i];
        EXPECT_EQ(s.market_type, expected[i].market_type) << i;
        EXPECT_EQ(s.commission_rate, expected[i].commission_rate) << i;
        EXPECT_EQ(s.stamp_tax_rate, expected[i].stamp_tax_rate) << i;
        EXPECT_EQ(s.min_commission, expected[i].min_commission) << i;
        EXPECT_EQ(s.transfer_fee, expected[i].transfer_fee) << i;
        // The surcharge has no column in the expected table because it is 0 in all ten schedules.
        EXPECT_EQ(s.surcharge, 0.0) << i;
    }
}

}  // namespace
}  // namespace pw
