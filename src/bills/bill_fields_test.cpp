/*
 * Checks the field readers with tables of texts and the values they must give, where an empty
 * optional means that the text is refused. The cases sit mostly at the edges: the largest amount,
 * days that do not exist, and the turn of the year.
 */
#include "bills/bill_fields.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(BillFields, ReadsAmountsInCents) {
    struct Case {
        std::u16string_view text;
        std::optional<int64_t> cents;
    };
    // 100000000000 is the limit itself and is read; one cent more is refused.
    const Case cases[] = {
        {u"28.16", 2816},
        {u"¥28.16", 2816},
        {u"￥1,234.56", 123456},
        {u" 35.5 ", 3550},
        {u"-1,234.56", -123456},
        {u"+5", 500},
        {u"0.01\t", 1},
        {u"100000000000", 10'000'000'000'000},
        {u"100000000000.01", {}},
        {u"1.234", {}},
        {u"", {}},
        {u"¥", {}},
        {u"12a", {}},
        {u"--1", {}},
        {u"1.2.3", {}},
        {u"金额", {}},
    };
    // The text in the failure message is cut down to single bytes, so it is readable for the ASCII
    // cases alone.
    for (const Case& c : cases)
        EXPECT_EQ(read_cents(c.text), c.cents) << std::string(c.text.begin(), c.text.end());
}

TEST(BillFields, ReadsTheDaysAndTimesOfTheExports) {
    struct Case {
        std::u16string_view text;
        std::optional<Date> time;
    };
    // 257 is tested as month and as day because it would become 1 in a byte and pass for a real
    // date.
    const Case cases[] = {
        {u"2026-12-01 12:34:56", make_date_time(2026, 12, 1, 12, 34, 56)},
        {u"2026/12/1 9:05", make_date_time(2026, 12, 1, 9, 5, 0)},
        {u" 2026-12-01 ", make_date(2026, 12, 1)},
        {u"20261201", make_date(2026, 12, 1)},
        {u"2024-02-29 00:00:00", make_date(2024, 2, 29)},
        {u"2026-02-29", {}},
        {u"2026-13-01", {}},
        {u"2026-257-01", {}},
        {u"2026-01-257", {}},
        {u"2026-12-01 24:00", {}},
        {u"2026-12", {}},
        {u"20261301", {}},
        {u"交易时间", {}},
        {u"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read_bill_time(c.text), c.time) << std::string(c.text.begin(), c.text.end());
}

// A credit card's days carry no year: each is the latest such day up to today.
TEST(BillFields, GivesADayWithoutYearTheYearUpToToday) {
    const Date today = make_date(2026, 1, 10);
    EXPECT_EQ(read_month_day(u"01/10", today), make_date(2026, 1, 10));
    EXPECT_EQ(read_month_day(u"12/31", today), make_date(2025, 12, 31));
    // One day after today, so the nearest day that is not in the future lies in the year before.
    EXPECT_EQ(read_month_day(u"1-11", today), make_date(2025, 1, 11));
    EXPECT_FALSE(read_month_day(u"02/30", today));
    EXPECT_FALSE(read_month_day(u"2026/01/10", today));
}

TEST(BillFields, TrimsThePaddingOfTheExports) {
    // The tab at the end goes while the digits stay a text, so a long number loses nothing.
    EXPECT_EQ(trimmed(u" \t2026120122001\t"), u"2026120122001");
    EXPECT_EQ(trimmed(u"\u3000美团\u3000"), u"美团");
    EXPECT_EQ(trimmed(u"  "), u"");
}

}  // namespace
}  // namespace pw
