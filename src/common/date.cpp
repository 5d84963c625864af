/*
 * Builds, shifts, compares and prints calendar dates kept as separate 16-bit fields. Day
 * arithmetic goes through a serial day count, which gives differences and day numbers across
 * months and leap years. The constructors and add_months recompute the day of week, so it follows
 * the date. The current time comes from local_now, which reads the system clock unless a
 * FixedClock has stored a moment in a variable shared by this file.
 */
#include "common/date.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <tuple>

namespace pw {
namespace {

using namespace std::chrono;

// Defined for every stored value, even a month of 0 or 13 from a damaged file: months carry into
// years and surplus days run into the next month.
sys_days to_sys_days(const Date& date) {
    // Counting from January lets a month of 0 become December of the year before and 13 January of
    // the year after.
    const year_month first_month = year{date.year} / January + months{date.month - 1};
    // Adding days to the first of the month lets 31 February 2003 run on to 3 March.
    return sys_days{first_month / 1} + days{date.day - 1};
}

// Sunday is 0 and Saturday 6. Unlike to_sys_days this does not carry months, so m has to be 1 to
// 12.
uint16_t weekday_of(int y, int m, int d) {
    return static_cast<uint16_t>(weekday{sys_days{year{y} / m / d}}.c_encoding());
}

}  // namespace

Date make_date(int y, int m, int d) {
    return make_date_time(y, m, d, 0, 0, 0);
}

// Milliseconds stay 0, so two dates built from the same values compare equal.
Date make_date_time(int y, int m, int d, int hour, int minute, int second) {
    Date date;
    date.year = static_cast<uint16_t>(y);
    date.month = static_cast<uint16_t>(m);
    date.day = static_cast<uint16_t>(d);
    date.day_of_week = weekday_of(y, m, d);
    date.hour = static_cast<uint16_t>(hour);
    date.minute = static_cast<uint16_t>(minute);
    date.second = static_cast<uint16_t>(second);
    return date;
}

// The day of week is computed anew from the day, and the milliseconds of both arguments are
// dropped.
Date day_at_time_of(const Date& day, const Date& time) {
    return make_date_time(day.year, day.month, day.day, time.hour, time.minute, time.second);
}

Date local_date_time(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // std::tm counts years from 1900 and months from 0.
    return make_date_time(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, local.tm_sec);
}

namespace {
// Empty while no FixedClock is alive.
std::optional<Date> fixed_moment;
}  // namespace

// The earlier moment is saved before it is overwritten, so clocks can be nested as long as they
// end in reverse order, as scopes do.
FixedClock::FixedClock(const Date& moment) : before_(fixed_moment) {
    fixed_moment = moment;
}

FixedClock::~FixedClock() {
    fixed_moment = before_;
}

// Leaves before_ alone, so the destructor still restores the state from before this clock.
void FixedClock::set(const Date& moment) {
    fixed_moment = moment;
}

Date local_now() {
    if (fixed_moment) return *fixed_moment;
    // Read once, so that the seconds and the milliseconds belong to the same instant.
    const auto now = system_clock::now();
    Date date = local_date_time(system_clock::to_time_t(now));
    date.milliseconds =
        static_cast<uint16_t>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return date;
}

Date without_weekday_and_milliseconds(Date date) {
    date.day_of_week = 0;
    date.milliseconds = 0;
    return date;
}

// Written into one buffer: a list of 65,535 records shows a date on every row.
std::u16string date_text(const Date& date) {
    // A 16-bit field has at most 5 digits, so the text needs no more than 3 × 5 + 2 = 17
    // characters and the conversions cannot run out of room.
    char text[24];
    char* end = std::to_chars(text, text + 5, date.year).ptr;
    *end++ = '-';
    end = std::to_chars(end, end + 5, date.month).ptr;
    *end++ = '-';
    end = std::to_chars(end, end + 5, date.day).ptr;
    return {text, end};
}

std::u16string padded_date_text(const Date& date) {
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned{date.year},
                                     unsigned{date.month}, unsigned{date.day});
    return {text, text + length};
}

bool is_later_day(const Date& a, const Date& b) {
    // Compares year first, then month, then day; an all-zero date therefore comes before any real
    // one.
    return std::tie(a.year, a.month, a.day) > std::tie(b.year, b.month, b.day);
}

int64_t day_difference(const Date& from, const Date& to) {
    return (to_sys_days(to) - to_sys_days(from)).count();
}

int64_t day_number(const Date& date) {
    return to_sys_days(date).time_since_epoch().count();
}

Date add_months(const Date& date, int months_to_add) {
    // November 2003 plus 2 is 12 months after January 2003, hence January 2004; negative counts go
    // back the same way.
    const year_month target = year{date.year} / January + months{date.month - 1 + months_to_add};
    const auto last_day = static_cast<unsigned>((target / last).day());
    Date result = date;
    result.year = static_cast<uint16_t>(static_cast<int>(target.year()));
    result.month = static_cast<uint16_t>(static_cast<unsigned>(target.month()));
    result.day = static_cast<uint16_t>(date.day > last_day ? last_day : date.day);
    // Must follow the clamping, since it depends on the final day.
    result.day_of_week = weekday_of(result.year, result.month, result.day);
    return result;
}

bool in_list_range(const Date& date, ListRange range, const Date& today) {
    switch (range) {
        case ListRange::all:
            return true;
        case ListRange::today:
            return date.year == today.year && date.month == today.month && date.day == today.day;
        case ListRange::this_month:
            return date.year == today.year && date.month == today.month;
    }
    // Reached for a value outside the enumerators, such as one cast from a number: it matches no
    // date.
    return false;
}

}  // namespace pw
