/*
 * Turns the calculator's typed texts into numbers and the numbers into the displayed total.
 * read_deposit_form either stops with a warning or yields DepositInputs, and those are what
 * deposit_total_text needs, so a caller has to unwrap the CheckResult before the second step.
 */
#include "calculators/deposit_form.h"

#include <optional>

#include "calculators/deposit_maturity.h"
#include "calculators/figure_text.h"
#include "common/number_reading.h"
#include "common/text.h"

namespace pw {
namespace {

// The handheld read a field into a buffer of 23 characters.
constexpr size_t kReadUnits = 23;

// None when the field is blank.
std::optional<double> field_value(std::u16string_view text) {
    // The cut comes before the blank test, so a digit behind 23 spaces is never seen and the field
    // counts as blank.
    const std::u16string read = first_units(text, kReadUnits);
    if (!is_non_blank(read)) return std::nullopt;
    return read_number(read);
}

Refusal<DepositField> blank(std::u16string text, DepositField field) {
    return {{std::move(text), u"提醒", MessageIcon::warning}, field};
}

}  // namespace

CheckResult<DepositInputs, DepositField> read_deposit_form(const DepositForm& form) {
    const std::optional<double> rate = field_value(form.rate);
    if (!rate) return blank(u"利率不能为空!", DepositField::rate);
    const std::optional<double> amount = field_value(form.amount);
    if (!amount) return blank(u"存入金额不能为空!", DepositField::amount);
    // Mode, term, date and tax pass through unchecked; only the rate is rescaled, a typed 2.25
    // becoming 0.0225.
    return DepositInputs{.mode = form.mode,
                         .months = form.months,
                         .rate = *rate / 100,
                         .amount = *amount,
                         .deposit_date = form.deposit_date,
                         .tax = form.tax};
}

std::u16string deposit_total_text(const DepositInputs& inputs) {
    return figure_text(deposit_maturity_total(inputs.mode, inputs.months, inputs.rate,
                                              inputs.amount, inputs.deposit_date, inputs.tax));
}

}  // namespace pw
