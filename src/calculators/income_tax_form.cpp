/*
 * Turns the raw field texts into the tax text or a refusal. Both fields are cut first and checked
 * before any number is read, so the blank check and the reading see the same 14 units and
 * income_tax runs only when neither is blank.
 */
#include "calculators/income_tax_form.h"

#include "calculators/figure_text.h"
#include "common/number_reading.h"
#include "common/text.h"

namespace pw {
namespace {

// The calculator looks at no more of a field than this.
constexpr size_t kReadUnits = 14;

Refusal<IncomeTaxField> blank(std::u16string text, IncomeTaxField field) {
    return {{std::move(text), u"警告", MessageIcon::warning}, field};
}

}  // namespace

CheckResult<std::u16string, IncomeTaxField> compute_income_tax(const IncomeTaxForm& form) {
    const std::u16string income = first_units(form.income, kReadUnits);
    const std::u16string threshold = first_units(form.threshold, kReadUnits);
    if (!is_non_blank(income)) return blank(u"请输入 税前收入/纯利润。", IncomeTaxField::income);
    if (!is_non_blank(threshold)) return blank(u"请输入 所得税起征点。", IncomeTaxField::threshold);
    return figure_text(income_tax(form.kind, read_number(income), read_number(threshold)));
}

}  // namespace pw
