#pragma once

#include <string>

namespace pw {

// A computed figure as "%-0.2lf" shows it, except that one rounding to zero carries no minus:
// "-0.00" would read as a debt of nothing.
std::u16string figure_text(double value);

}  // namespace pw
