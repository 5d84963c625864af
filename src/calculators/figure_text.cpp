/*
 * Compares the finished text, since only rounding decides whether a negative value becomes zero.
 */
#include "calculators/figure_text.h"

#include "common/number_text.h"

namespace pw {

std::u16string figure_text(double value) {
    std::u16string text = money_text(value);
    if (text == u"-0.00") return u"0.00";
    return text;
}

}  // namespace pw
