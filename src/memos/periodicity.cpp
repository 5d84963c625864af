/*
 * Translates between stored repetition codes, positions in the dialog's list and the length of a
 * period. The three functions share one bounds check, and a value outside the list is treated as
 * one-time.
 */
#include "memos/periodicity.h"

namespace pw {
namespace {

// Indexed by list position.
constexpr std::array<std::optional<Period>, kPeriodicityTexts.size()> kPeriods = {
    std::nullopt,        Period{.days = 7},   Period{.days = 14},  Period{.months = 1},
    Period{.months = 2}, Period{.months = 3}, Period{.months = 6}, Period{.months = 12},
};

bool is_listed_position(int position) {
    return position >= 0 && position < static_cast<int>(kPeriodicityTexts.size());
}

}  // namespace

std::optional<Period> period_of(uint16_t periodicity) {
    // Codes between the tens are refused before the division, which would otherwise turn 25 into
    // position 1 and make it weekly.
    if (periodicity % 10 != 0) return std::nullopt;
    const int position = periodicity / 10 - 1;
    return is_listed_position(position) ? kPeriods[position] : std::nullopt;
}

uint16_t periodicity_code(int position) {
    if (!is_listed_position(position)) return static_cast<uint16_t>(Periodicity::once);
    return static_cast<uint16_t>((position + 1) * 10);
}

int periodicity_position(uint16_t periodicity) {
    if (periodicity % 10 != 0) return 0;
    const int position = periodicity / 10 - 1;
    return is_listed_position(position) ? position : 0;
}

}  // namespace pw
