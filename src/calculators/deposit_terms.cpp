/*
 * Keeps the bank's terms in one constant table per mode and picks the table and the amount's label
 * by mode. The returned spans point into these static tables and stay valid for the whole run. The
 * rates are in percent, not the fractions the maturity calculation takes.
 */
#include "calculators/deposit_terms.h"

#include "common/number_text.h"

namespace pw {
namespace {

constexpr DepositTerm kLumpSumTerms[] = {
    {u"三个月", 3, 1.98}, {u"半年", 6, 2.16},  {u"一年", 12, 2.25},
    {u"两年", 24, 2.43},  {u"三年", 36, 2.70}, {u"五年", 60, 2.88},
};

constexpr DepositTerm kInstalmentTerms[] = {
    {u"一年", 12, 1.98},
    {u"三年", 36, 2.16},
    {u"五年", 60, 2.25},
};

}  // namespace

std::span<const DepositTerm> deposit_terms(DepositMode mode) {
    if (mode == DepositMode::instalments) return kInstalmentTerms;
    return kLumpSumTerms;
}

std::u16string default_rate_text(const DepositTerm& term) {
    return money_text(term.default_rate);
}

std::u16string_view deposit_amount_label(DepositMode mode) {
    return mode == DepositMode::instalments ? u"每月存入" : u"存入金额";
}

}  // namespace pw
