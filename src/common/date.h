#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace pw {

// Shaped like the handheld's SYSTEMTIME, because that is how dates are stored in the data file.
struct Date {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t day_of_week = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;

    friend bool operator==(const Date&, const Date&) = default;
};

enum class ListRange { all = 0, today = 1, this_month = 2 };

// A calendar date at midnight; the day of week is filled in.
Date make_date(int year, int month, int day);
Date make_date_time(int year, int month, int day, int hour, int minute, int second);
// The day of `day` at the time of day of `time`: a date picker gives the day, and a record keeps
// the time it was shown with.
Date day_at_time_of(const Date& day, const Date& time);

// The program's one clock: the local time, every member filled as the clock gives it; or the
// moment a `FixedClock` holds.
Date local_now();

// For tests: while one lives, `local_now` reads its moment, so that a test can pin the day a screen
// or dialog takes as today, and move it (across a midnight, a month's end).
class FixedClock {
  public:
    explicit FixedClock(const Date& moment);
    ~FixedClock();  // the clock reads what it read before
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void set(const Date& moment);

  private:
    std::optional<Date> before_;
};
// The local date and time of a moment, to the second.
Date local_date_time(std::time_t moment);

// Only year, month, day, hour, minute and second carry meaning in stored records.
Date without_weekday_and_milliseconds(Date date);

// "%d-%d-%d": no leading zeros.
std::u16string date_text(const Date& date);
// "YYYY-MM-DD".
std::u16string padded_date_text(const Date& date);

// Whether `a` is a later calendar day than `b`, times of day ignored.
bool is_later_day(const Date& a, const Date& b);

// Whole days from `from` to `to`, times of day ignored; negative when `to` is earlier.
int64_t day_difference(const Date& from, const Date& to);
// Whole days from 1970-01-01 to the date, its time of day ignored.
int64_t day_number(const Date& date);

// Moves the month by `months`, carrying whole years; a day the target month lacks becomes its last.
Date add_months(const Date& date, int months);

// The shared list-range test: all, same day as today, or same month as today.
bool in_list_range(const Date& date, ListRange range, const Date& today);

}  // namespace pw
