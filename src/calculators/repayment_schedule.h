#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/user_message.h"

namespace pw {

// One period of the repayment schedule, as its four columns show it.
struct RepaymentRow {
    std::u16string period;          // 1 … n
    std::u16string principal_part;  // what the payment repays of the loan
    std::u16string interest;        // the interest of the period
    std::u16string balance;         // what is still owed after the period

    friend bool operator==(const RepaymentRow&, const RepaymentRow&) = default;
};

// The totals under the schedule: "本金", "利息" and "总付款额".
struct RepaymentTotals {
    std::u16string principal;
    std::u16string interest;
    std::u16string payments;

    friend bool operator==(const RepaymentTotals&, const RepaymentTotals&) = default;
};

// The largest sum the schedule carries, the principal grown by the interest of the whole term:
// beyond it the rounding of each period adds up to a visible last balance.
inline constexpr double kLargestScheduledSum = 1e11;

// The equal-payment schedule of `principal` at `annual_rate` percent, one row per period of
// `months_per_period` months. The balance is carried unrounded; the texts round to two
// decimals. Without a rate the payments are principal ÷ n and there is no interest. There are no
// rows without a period or at a rate at or below −100 % per period; there is no schedule (none)
// when the sum carried would pass kLargestScheduledSum.
// The last balance is the one figure that may read "-0.00", when the remainder left by the
// floating-point steps is a hair below zero; every other figure reads "0.00" then.
std::optional<std::vector<RepaymentRow>> build_repayment_schedule(double principal,
                                                                  double annual_rate,
                                                                  int months_per_period,
                                                                  int periods);

// The totals of the rows as shown, that is of the figures rounded to two decimals.
RepaymentTotals repayment_totals(const std::vector<RepaymentRow>& rows);

// Said instead of a schedule that would pass kLargestScheduledSum.
UserMessage schedule_too_large_message();

}  // namespace pw
