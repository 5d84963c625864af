#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/date.h"

namespace pw {

// The text without the spaces, tabs and ideographic spaces the exports pad fields with (an
// Alipay order number ends with a tab, so that a spreadsheet keeps its digits).
std::u16string trimmed(std::u16string_view text);

// An amount in cents: "28.16", "¥28.16", "￥1,234.56", "-1,234.56", "+5"; none when the text is no
// amount, has more than two decimals, or is beyond a hundred billion yuan.
std::optional<int64_t> read_cents(std::u16string_view text);

// A day and time: "2026-12-01 12:34:56", "2026/12/1 9:05", "2026-12-01", "20261201"; none when
// the text is none or names no real day.
std::optional<Date> read_bill_time(std::u16string_view text);

// A day without its year ("12/01", "12-01"), as a credit card statement gives it: the latest such
// day not after `today`.
std::optional<Date> read_month_day(std::u16string_view text, const Date& today);

}  // namespace pw
