#include "calculators/figure_text.h"

#include <gtest/gtest.h>

#include "common/text_encoding.h"

namespace pw {
namespace {

// "%-0.2lf" rounds the exact binary value as printf does: 6343.125 is exact, a tie, and goes to
// the even cent.
TEST(FigureText, TwoDecimalsAsPrintfRoundsThem) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {6343.125, "6343.12"}, {0.375, "0.38"},    {1213.2759, "1213.28"}, {1.005, "1.00"},
        {-1.5, "-1.50"},       {-0.006, "-0.01"},  {0.0, "0.00"},          {-0.0, "0.00"},
        {-0.004, "0.00"},      {-0.00499, "0.00"}, {-1e-300, "0.00"},      {1e9, "1000000000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(to_utf8(figure_text(c.value)), c.text) << c.value;
}

}  // namespace
}  // namespace pw
