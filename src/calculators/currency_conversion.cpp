/*
 * Turns the text of one amount field into the text for the other at the chosen currency's rate, or
 * into a refusal that names a field. The direction settles which field is read, which is written
 * and what a blank source is told. The checks run in a fixed order and the first that fails is the
 * one reported.
 */
#include "calculators/currency_conversion.h"

#include <cmath>

#include "calculators/figure_text.h"
#include "common/number_reading.h"
#include "common/text.h"

namespace pw {
namespace {

// The calculator looks at no more of a field than this.
constexpr size_t kReadUnits = 23;

Refusal<ConversionField> reminder(std::u16string text, ConversionField field) {
    return {{std::move(text), u"提醒", MessageIcon::none}, field};
}

Refusal<ConversionField> warning(std::u16string text, ConversionField field) {
    return {{std::move(text), u"警告", MessageIcon::warning}, field};
}

struct Direction {
    ConversionField source;
    ConversionField target;
    const char16_t* blank_message;
};

Direction direction_of(ConversionDirection direction) {
    if (direction == ConversionDirection::to_currency) {
        return {ConversionField::renminbi, ConversionField::currency_amount,
                u"请输入欲兑换的人民币数量!"};
    }
    return {ConversionField::currency_amount, ConversionField::renminbi,
            u"请输入欲兑换的外币数量!"};
}

// A rate of 0 would divide to infinity one way and give a meaningless 0 the other; a file may
// hold any bit pattern as a rate.
bool usable(double rate) {
    return std::isfinite(rate) && rate != 0;
}

// The rate is renminbi per unit of currency: at 8.27, 827 renminbi divide to 100 and 100 units
// multiply to 827.
double convert(double amount, double rate, ConversionDirection direction) {
    return direction == ConversionDirection::to_currency ? amount / rate : amount * rate;
}

}  // namespace

CheckResult<Conversion, ConversionField> convert_currency(const ConversionForm& form) {
    const Direction direction = direction_of(form.direction);
    // The cut comes before the blank test, so 23 spaces followed by a digit count as blank.
    const std::u16string source = first_units(
        direction.source == ConversionField::renminbi ? form.renminbi : form.currency_amount,
        kReadUnits);
    if (!is_non_blank(source)) return reminder(direction.blank_message, direction.source);
    if (!form.currency) {
        return warning(u"没有可兑换的外币，请先在“货币汇率”中增加外币!", direction.source);
    }
    const double rate = form.currency->rate;
    const double converted = convert(read_number(source), rate, form.direction);
    // Both tests are needed: dividing by an infinite rate gives a finite 0, while a finite rate of
    // 1e-320 can push the quotient past the range of a double.
    if (!usable(rate) || !std::isfinite(converted)) {
        return warning(u"该外币的汇率为0或无效，不能兑换，请先在“货币汇率”中修改汇率!",
                       ConversionField::currency);
    }
    return Conversion{direction.target, figure_text(converted)};
}

}  // namespace pw
