/*
 * Reads the text fields of bills: amounts into cents, and days and times into dates. Each reader
 * trims its text first and then has to use up the whole of it, so that a header or a stray letter
 * gives no value instead of a partial one. Split numbers come from read_numbers, and both date
 * readers let is_real_day decide whether the day exists.
 */
#include "bills/bill_fields.h"

#include <array>
#include <chrono>

namespace pw {
namespace {

// A hundred billion yuan: the sums of a bill's rows stay far within 64 bits.
constexpr int64_t kMostCents = int64_t{10'000'000'000'000};

bool is_padding(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\u3000';
}

bool is_digit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

// Read numbers are never below zero; a month or day of 0, or past its last, is no day. The
// calendar keeps a month and a day in a byte: larger numbers are refused before they wrap.
bool is_real_day(int year, int month, int day) {
    if (month > 12 || day > 31) return false;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // ok() refuses what the bounds above let through, such as February 30 or a month of 0.
    return year >= 1900 && year <= 2999 && date.ok();
}

// The numbers of a text split by any of `separators`: two to six of at most eight digits each,
// the ones missing zero; none when anything else stands between them.
std::optional<std::array<int, 6>> read_numbers(std::u16string_view text,
                                               std::u16string_view separators) {
    std::array<int, 6> numbers{};
    size_t count = 0;
    size_t at = 0;
    while (at < text.size()) {
        // A number must begin here, which refuses a leading or doubled separator as well as a
        // seventh number.
        if (count == numbers.size() || !is_digit(text[at])) return std::nullopt;
        int value = 0;
        size_t digits = 0;
        for (; at < text.size() && is_digit(text[at]); ++at, ++digits) {
            // The ninth digit is refused before it is added, so a value is at most 99,999,999 and
            // fits an int.
            if (digits == 8) return std::nullopt;
            value = value * 10 + (text[at] - u'0');
        }
        numbers[count++] = value;
        if (at == text.size()) break;
        if (separators.find(text[at]) == std::u16string_view::npos) return std::nullopt;
        ++at;
    }
    if (count < 2) return std::nullopt;
    return numbers;
}

}  // namespace

std::u16string trimmed(std::u16string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && is_padding(text[first])) ++first;
    while (last > first && is_padding(text[last - 1])) --last;
    return std::u16string(text.substr(first, last - first));
}

// The order is sign, currency mark, digits, decimals. "-1,234.5" gathers 1234, then 12345 with one
// decimal, is scaled to 123450 and returned as -123450. Whole digits and decimals go into one
// integer, so no rounding can occur.
std::optional<int64_t> read_cents(std::u16string_view text) {
    const std::u16string amount = trimmed(text);
    size_t at = 0;
    bool negative = false;
    if (at < amount.size() && (amount[at] == u'-' || amount[at] == u'+'))
        negative = amount[at++] == u'-';
    if (at < amount.size() && (amount[at] == u'¥' || amount[at] == u'￥')) ++at;
    int64_t cents = 0;
    size_t digits = 0;
    for (; at < amount.size() && (is_digit(amount[at]) || amount[at] == u','); ++at) {
        // Commas are skipped wherever they stand among the whole digits; their spacing is not
        // checked.
        if (amount[at] == u',') continue;
        cents = cents * 10 + (amount[at] - u'0');
        // Fifteen digits and two decimals stay below 10^17, so cents cannot overflow before the
        // limit is tested at the end.
        if (++digits > 15) return std::nullopt;
    }
    // A sign or currency mark alone is no amount, and neither is ".5", which has no whole digit.
    if (digits == 0) return std::nullopt;
    int decimals = 0;
    if (at < amount.size() && amount[at] == u'.') {
        for (++at; at < amount.size() && is_digit(amount[at]); ++at) {
            if (++decimals > 2) return std::nullopt;
            cents = cents * 10 + (amount[at] - u'0');
        }
    }
    // Anything left over, such as the "a" of "12a" or a second point, makes the text no amount.
    if (at != amount.size()) return std::nullopt;
    // Scales to cents by the decimals that were missing: "5" is multiplied by 10 twice, "35.5"
    // once.
    for (; decimals < 2; ++decimals) cents *= 10;
    if (cents > kMostCents) return std::nullopt;
    return negative ? -cents : cents;
}

std::optional<Date> read_bill_time(std::u16string_view text) {
    const std::u16string time = trimmed(text);
    const size_t space = time.find(u' ');
    const std::u16string_view day = std::u16string_view(time).substr(0, space);
    int year = 0, month = 0, date = 0;
    // Eight plain digits are handled apart, because read_numbers would see a single number and
    // asks for at least two.
    if (day.size() == 8 && day.find_first_not_of(u"0123456789") == std::u16string_view::npos) {
        year =
            (day[0] - u'0') * 1000 + (day[1] - u'0') * 100 + (day[2] - u'0') * 10 + (day[3] - u'0');
        month = (day[4] - u'0') * 10 + (day[5] - u'0');
        date = (day[6] - u'0') * 10 + (day[7] - u'0');
    } else {
        const std::optional<std::array<int, 6>> numbers = read_numbers(day, u"-/.");
        // A missing third number is 0, so "2026-12" ends here.
        if (!numbers || (*numbers)[2] == 0) return std::nullopt;
        year = (*numbers)[0], month = (*numbers)[1], date = (*numbers)[2];
    }
    if (!is_real_day(year, month, date)) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    if (space != std::u16string::npos) {
        // The rest still begins with the space, which trimmed takes off. Seconds may be missing:
        // "9:05" gives 9, 5 and 0.
        const std::optional<std::array<int, 6>> clock =
            read_numbers(trimmed(std::u16string_view(time).substr(space)), u":");
        if (!clock) return std::nullopt;
        hour = (*clock)[0], minute = (*clock)[1], second = (*clock)[2];
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }
    return make_date_time(year, month, date, hour, minute, second);
}

std::optional<Date> read_month_day(std::u16string_view text, const Date& today) {
    const std::optional<std::array<int, 6>> numbers = read_numbers(trimmed(text), u"/-");
    // A third number means that the text carries a year, as "2026/01/10" does, and is not meant
    // for this reader.
    if (!numbers || (*numbers)[2] != 0 || (*numbers)[1] == 0) return std::nullopt;
    const int month = (*numbers)[0], day = (*numbers)[1];
    // Today itself still counts as this year. With today 2026-01-10, "01/10" stays in 2026 while
    // "1-11" and "12/31" fall in 2025.
    const bool later_this_year = month > today.month || (month == today.month && day > today.day);
    const int year = today.year - (later_this_year ? 1 : 0);
    if (!is_real_day(year, month, day)) return std::nullopt;
    return make_date(year, month, day);
}

}  // namespace pw
