/*
 * Tests the conversions behind the fee settings dialog without opening it. The cases go from
 * reading a single field, through showing and storing all five, to finding a tab's schedule.
 * Reading and showing are also chained, because the dialog stores back the very texts it has
 * shown.
 */
#include "securities_reports/fee_form.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/text_encoding.h"

namespace pw {
namespace {

// Parsing stops at the first character that cannot continue the number, so "1.2.3" gives 1.2 and
// "1-2" gives 1. A text without a leading number gives 0, and so does "1e400", which is too large
// for a double. The twenty-digit text is cut to its first nine digits.
TEST(FeeForm, AFieldIsReadFromItsFirstNineUnitsAndNeverGivesInfinityOrNotANumber) {
    const struct {
        std::u16string text;
        double value;
    } cases[] = {
        {u"0.003", 0.003}, {u"0.0035123456", 0.0035123},
        {u"1.2.3", 1.2},   {u"1-2", 1},
        {u"-.5", -0.5},    {u"-5", -5},
        {u"  7.25", 7.25}, {u"12345678901234567890", 123456789},
        {u"", 0},          {u"-", 0},
        {u".", 0},         {u"-.", 0},
        {u"abc", 0},       {u"1e400", 0},
        {u"-1e400", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.text));
        const double read = read_fee_field(c.text);
        EXPECT_TRUE(std::isfinite(read));
        EXPECT_EQ(read, c.value);
    }
}

// The five values all differ, so two swapped fields would show up. The negative surcharge must
// keep its sign.
TEST(FeeForm, TheFieldsShowTheFiveValuesInControlOrderWithFourDecimals) {
    const FeeSchedule schedule{u"沪市股票", 0.0035, 0.002, 10, 1, -2.5};
    EXPECT_EQ(fee_fields_of(schedule),
              (FeeFields{u"0.0035", u"0.0020", u"10.0000", u"1.0000", u"-2.5000"}));
}

// Today's rates show their fifth decimal, so that "确定" on an untouched tab stores them again.
TEST(FeeForm, TodaysRatesShowWholeAndReadBackUnchanged) {
    FeeSchedule schedule{u"沪市股票", 0.00025, 0.0005, 5, 0.00001, 0};
    EXPECT_EQ(fee_fields_of(schedule),
              (FeeFields{u"0.00025", u"0.0005", u"5.0000", u"0.00001", u"0.0000"}));
    const FeeSchedule before = schedule;
    // The comparison is exact: each shown text has to parse back to the same double as the literal
    // above.
    store_fee_fields(schedule, fee_fields_of(schedule));
    EXPECT_EQ(schedule, before);
}

TEST(FeeForm, StoringTheFieldsWritesEachValueToItsOwnFieldAndKeepsTheName) {
    FeeSchedule schedule{u"深市股票", 0.0035, 0.002, 5, 0, 0};
    // The texts are deliberately uneven: the empty one must replace 0.002 with 0, and the third
    // loses its last three digits to the nine-unit limit.
    store_fee_fields(schedule, {u"0.003", u"", u"0.0035123456", u"1.2.3", u"-.5"});
    EXPECT_EQ(schedule.market_type, u"深市股票");
    EXPECT_EQ(schedule.commission_rate, 0.003);
    EXPECT_EQ(schedule.stamp_tax_rate, 0);
    EXPECT_EQ(schedule.min_commission, 0.0035123);
    EXPECT_EQ(schedule.transfer_fee, 1.2);
    EXPECT_EQ(schedule.surcharge, -0.5);
    // What the fields show when the tab comes back.
    EXPECT_EQ(fee_fields_of(schedule),
              (FeeFields{u"0.0030", u"0.0000", u"0.0035", u"1.2000", u"-0.5000"}));
}

// Comparing addresses proves that the list's own record is returned and not a copy. Position 3 is
// the first past the end of the three records.
TEST(FeeForm, TabsMapToTheListByPositionAndPastItsEndToNone) {
    FeeScheduleList schedules;
    for (const char16_t* name : {u"深市股票", u"深市基金", u"深投资基金"})
        append_fee_schedule(schedules, {.market_type = name});
    for (int position = 0; position < 3; ++position) {
        EXPECT_EQ(fee_schedule_at(schedules, position),
                  &schedules.records[static_cast<size_t>(position)]);
    }
    for (const int position : {3, 9, -1}) {
        EXPECT_EQ(fee_schedule_at(schedules, position), nullptr) << position;
    }
}

}  // namespace
}  // namespace pw
