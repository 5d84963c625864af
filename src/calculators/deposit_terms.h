#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pw {

// The two ways of a time deposit: one sum at the start, or the same sum every month.
enum class DepositMode { lump_sum = 0, instalments = 1 };

inline constexpr std::u16string_view kDepositModeNames[] = {u"整存整取", u"零存整取"};

// A term the bank offers, with the bank's rate for it in percent.
struct DepositTerm {
    std::u16string_view text;
    int months = 0;
    double default_rate = 0;
};

// The terms of the mode, in the order of the term list.
std::span<const DepositTerm> deposit_terms(DepositMode mode);

// The term's rate as the rate field shows it ("%-0.2lf").
std::u16string default_rate_text(const DepositTerm& term);

// What the amount field is called: the sum deposited once, or each month.
std::u16string_view deposit_amount_label(DepositMode mode);

}  // namespace pw
