#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pw {

// Repetition codes as stored; list position p of the memo dialog holds code (p + 1) × 10.
enum class Periodicity : uint16_t {
    once = 10,
    weekly = 20,
    every_two_weeks = 30,
    monthly = 40,
    every_two_months = 50,
    quarterly = 60,
    half_yearly = 70,
    yearly = 80,
};

// The texts of the dialog's list, in code order.
inline constexpr std::array<std::u16string_view, 8> kPeriodicityTexts = {
    u"一次性", u"每周", u"每两周", u"每月", u"每两月", u"每季度", u"每半年", u"每年",
};

// How far one period moves the next reminder: days or months, never both.
struct Period {
    int days = 0;
    int months = 0;

    friend bool operator==(const Period&, const Period&) = default;
};

// None for a one-time memo, and for a code outside the list (only a file can hold one): such a
// memo is reminded once, like "一次性", so that acknowledging it always ends it.
std::optional<Period> period_of(uint16_t periodicity);

// The code of a list position; a position outside the list gives the one-time code.
uint16_t periodicity_code(int position);

// The list position that shows a stored code; an unknown code shows as "一次性", which is how it
// behaves.
int periodicity_position(uint16_t periodicity);

}  // namespace pw
