/*
 * Checks the way from the two field texts to the tax text or the refusal. Most tests go through
 * tax_text, which folds both outcomes into one string; the refusal test looks into the result
 * itself for the message and the field. The tax rules are barely touched here: the texts' reading,
 * cutting and formatting are what these tests hold fast.
 */
#include "calculators/income_tax_form.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/text_encoding.h"

namespace pw {
namespace {

using enum IncomeKind;

// A refusal becomes a word that no figure can equal, so an unexpected one fails a comparison with
// a figure instead of throwing from std::get.
std::u16string tax_text(const IncomeTaxForm& form) {
    const auto computed = compute_income_tax(form);
    const auto* text = std::get_if<std::u16string>(&computed);
    return text ? *text : u"refused";
}

TEST(IncomeTaxForm, ShowsTheTaxWithTwoDecimals) {
    // 3000 - 800 = 2200, and 2200 * 15 % - 125 = 205. Labour pays on 80 % of 80000: 64000 * 40 % -
    // 7000 = 18600. The space before 5000.0 must not hinder the reading.
    EXPECT_EQ(tax_text({wages, u"3000", u"800"}), u"205.00");
    EXPECT_EQ(tax_text({labour, u"80000", u"800"}), u"18600.00");
    EXPECT_EQ(tax_text({authorship, u" 5000.0", u"800"}), u"560.00");
}

// The income is asked for first, then the threshold, which even kinds that ignore it need.
TEST(IncomeTaxForm, BlankFieldsAreRefusedInTheirOrder) {
    const std::u16string income = u"请输入 税前收入/纯利润。";
    const std::u16string threshold = u"请输入 所得税起征点。";
    const struct {
        IncomeKind kind;
        std::u16string income, threshold;
        std::u16string message;
        IncomeTaxField field;
    } cases[] = {
        {wages, u"", u"800", income, IncomeTaxField::income},
        {wages, u"   ", u"800", income, IncomeTaxField::income},
        {wages, u"", u"", income, IncomeTaxField::income},
        {wages, u"3000", u"", threshold, IncomeTaxField::threshold},
        {wages, u"3000", u"  ", threshold, IncomeTaxField::threshold},
        {interest, u"1000", u"", threshold, IncomeTaxField::threshold},
        {expatriate_wages, u"6000", u"", threshold, IncomeTaxField::threshold},
        // Only the first 14 characters are looked at.
        {wages, std::u16string(14, u' ') + u"3000", u"800", income, IncomeTaxField::income},
        {wages, u"3000", std::u16string(14, u' ') + u"800", threshold, IncomeTaxField::threshold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.income) + "|" + to_utf8(c.threshold));
        const auto computed = compute_income_tax({c.kind, c.income, c.threshold});
        const auto* refusal = std::get_if<Refusal<IncomeTaxField>>(&computed);
        // Fatal, because the lines below dereference the pointer, which is null when a figure came
        // back.
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->message, (UserMessage{c.message, u"警告", MessageIcon::warning}));
        EXPECT_EQ(refusal->field, c.field);
    }
}

// A field that holds something but no number stands for 0; a number is read as far as it goes.
TEST(IncomeTaxForm, TextsAreReadAsTheNumbersTheyStartWith) {
    // Each pair of texts must give the same tax as the plain numbers beside it. 1e400 is beyond a
    // double and counts as 0, not as infinity; 123456789012345678 is cut to its first 14 digits,
    // 12345678901234.
    const struct {
        IncomeKind kind;
        std::u16string income, threshold;
        std::u16string same_income, same_threshold;
    } cases[] = {
        {wages, u"-", u"800", u"0", u"800"},
        {wages, u"abc", u"800", u"0", u"800"},
        {wages, u"3000", u"-", u"3000", u"0"},
        {wages, u"3000", u".", u"3000", u"0"},
        {labour, u"3000", u"x800", u"3000", u"0"},
        {interest, u"1e400", u"800", u"0", u"800"},
        {wages, u"3000abc", u"800-", u"3000", u"800"},
        {wages, u"123456789012345678", u"800", u"12345678901234", u"800"},
        {labour, u"5000", u"12345678901234567890", u"5000", u"12345678901234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.income) + "|" + to_utf8(c.threshold));
        EXPECT_EQ(tax_text({c.kind, c.income, c.threshold}),
                  tax_text({c.kind, c.same_income, c.same_threshold}));
    }
}

TEST(IncomeTaxForm, NoInputShowsInfNanOrAMinusSign) {
    const std::u16string texts[] = {u"-0",
                                    u"-",
                                    u"1e400",
                                    u"-1e400",
                                    u"1e-400",
                                    u"-0.001",
                                    u"99999999999999",
                                    u"-99999999999999",
                                    u"inf",
                                    u"nan",
                                    u"."};
    // Walks the enumerators by value, so it covers the kinds only as long as incidental stays the
    // last of them.
    for (int kind = 0; kind <= static_cast<int>(incidental); ++kind) {
        for (const std::u16string& income : texts) {
            for (const std::u16string& threshold : texts) {
                const std::string shown =
                    to_utf8(tax_text({static_cast<IncomeKind>(kind), income, threshold}));
                SCOPED_TRACE(std::to_string(kind) + " " + to_utf8(income) + "|" +
                             to_utf8(threshold) + ": " + shown);
                // std::stod reads "inf" and "nan" as numbers, which isfinite then rejects; on a
                // text such as "refused" it throws, which fails the test too.
                EXPECT_TRUE(std::isfinite(std::stod(shown)));
                EXPECT_EQ(shown.find('-'), std::string::npos);
            }
        }
    }
    // A fifth of -0.0 is still -0.0, which would print with a minus sign.
    EXPECT_EQ(tax_text({interest, u"-0", u"800"}), u"0.00");
}

}  // namespace
}  // namespace pw
