/*
 * Tests the way from typed text to displayed total in two stages. The first tests look at what
 * read_deposit_form returns, a refusal or the parsed inputs; the later ones pass those inputs on
 * to deposit_total_text and look at the printed figure. The last test runs every pairing of its
 * awkward texts through modes, terms, dates and tax, and checks only the shape of the result, not
 * its value.
 */
#include "calculators/deposit_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

namespace pw {
namespace {

// The expected messages are compared whole, so a change of caption or icon fails the test as well
// as a change of wording.
const UserMessage kRateBlank{u"利率不能为空!", u"提醒", MessageIcon::warning};
const UserMessage kAmountBlank{u"存入金额不能为空!", u"提醒", MessageIcon::warning};

// An untaxed twelve-month lump sum; with the tax off, the expected totals are simply amount plus
// interest.
DepositForm form(std::u16string rate, std::u16string amount) {
    return {.deposit_date = make_date(2002, 3, 1),
            .mode = DepositMode::lump_sum,
            .months = 12,
            .rate = std::move(rate),
            .amount = std::move(amount),
            .tax = false};
}

// Narrows each UTF-16 unit to one char, which keeps the text intact only for ASCII, as the typed
// samples and the figures are.
std::string ascii(const std::u16string& text) {
    return {text.begin(), text.end()};
}

std::string printed(double value) {
    // The widest double needs 314 characters: a sign, 309 digits, the point, two decimals and the
    // terminator.
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

TEST(ReadDepositForm, ABlankRateComesFirstThenABlankAmount) {
    const struct {
        std::u16string rate, amount;
        UserMessage message;
        DepositField field;
    } cases[] = {
        {u"", u"100", kRateBlank, DepositField::rate},
        {u"   ", u"100", kRateBlank, DepositField::rate},
        {u"", u"", kRateBlank, DepositField::rate},
        // Only the first 23 characters are read.
        {std::u16string(23, u' ') + u"5", u"100", kRateBlank, DepositField::rate},
        {u"2.25", u"", kAmountBlank, DepositField::amount},
        {u"2.25", u"    ", kAmountBlank, DepositField::amount},
    };
    for (const auto& c : cases) {
        const auto read = read_deposit_form(form(c.rate, c.amount));
        // Has to be an ASSERT: std::get below would throw if the read had returned inputs instead.
        ASSERT_TRUE(std::holds_alternative<Refusal<DepositField>>(read)) << ascii(c.rate);
        EXPECT_EQ(std::get<Refusal<DepositField>>(read),
                  (Refusal<DepositField>{c.message, c.field}))
            << "rate '" << ascii(c.rate) << "', amount '" << ascii(c.amount) << "'";
    }
}

TEST(ReadDepositForm, ReadsTheRateInPercentAndATextWithoutANumberAsZero) {
    const struct {
        std::u16string rate, amount;
        double fraction, amount_read;
    } cases[] = {
        {u"2.25", u"10000", 2.25 / 100, 10000},
        {u" 2.88", u"100", 2.88 / 100, 100},
        {u"-1.5", u"7", -1.5 / 100, 7},
        {u"abc", u"100", 0, 100},
        {u"-", u"100", 0, 100},
        {u".", u"100", 0, 100},
        {u"1e400", u"100", 0, 100},
        {u"2.25", u"x1", 2.25 / 100, 0},
        {u"2.25", u"1e400", 2.25 / 100, 0},
        {u"2.25", u"12345678901234567890", 2.25 / 100, 12345678901234567890.0},
    };
    for (const auto& c : cases) {
        const auto read = read_deposit_form(form(c.rate, c.amount));
        ASSERT_TRUE(std::holds_alternative<DepositInputs>(read)) << ascii(c.rate);
        const DepositInputs& inputs = std::get<DepositInputs>(read);
        // Exact equality holds because the table writes the fraction as the same division by 100
        // that the reader carries out.
        EXPECT_EQ(inputs.rate, c.fraction) << ascii(c.rate);
        EXPECT_EQ(inputs.amount, c.amount_read) << ascii(c.amount);
        EXPECT_EQ(inputs.months, 12);
        EXPECT_EQ(inputs.deposit_date, make_date(2002, 3, 1));
    }
}

// The total is rounded from its exact binary value, as printf does: 1000 × 3 × 2.25 % ÷ 12 =
// 5.625 is a tie that goes to the even cent, 1005.62, not 1005.63.
TEST(DepositTotalText, RoundsAsPrintfDoesAndNeverShowsMinusZero) {
    // The second case is a tie that goes up: 2500 × 3 × 1.98 % ÷ 12 = 12.375, and 2512.375 prints
    // as 2512.38 because 8 is the even digit.
    const struct {
        std::u16string rate, amount;
        int months;
        std::string total;
    } cases[] = {
        {u"2.25", u"1000", 3, printed(1005.625)},
        {u"1.98", u"2500", 3, printed(2512.375)},
        {u"2.25", u"10000", 12, printed(10225)},
        // 1 - 1.004 = -0.004 and a negative zero amount would print "-0.00".
        {u"-100.4", u"1", 12, "0.00"},
        {u"2.25", u"-0", 12, "0.00"},
        {u"-0", u"0", 12, "0.00"},
    };
    for (const auto& c : cases) {
        DepositForm typed = form(c.rate, c.amount);
        typed.months = c.months;
        const auto read = read_deposit_form(typed);
        ASSERT_TRUE(std::holds_alternative<DepositInputs>(read));
        EXPECT_EQ(ascii(deposit_total_text(std::get<DepositInputs>(read))), c.total)
            << ascii(c.rate) << " " << ascii(c.amount);
    }
}

// Whatever the fields hold, in every mode, term and tax case, the total is a plain figure.
TEST(DepositTotalText, BadInputGivesAPlainFigure) {
    // None of these is blank, so each read must succeed. The large ones drive the sums out of
    // range: 1e308 at 999999 % gives an infinite product, which has to come out as 0.
    const std::u16string bad[] = {u"abc",    u"-",      u"--5", u"1e400", u"-1e400",
                                  u"1e308",  u"-0",     u"-.",  u"e5",    u"9e307",
                                  u"-100.4", u"999999", u"0",   u"1e-400"};
    // With the tax on, a twelve-month term from the first date spans the tax start, one from the
    // second lies wholly after it, and one from the third ends before it, so the three tax cases
    // all occur.
    const Date dates[] = {make_date(1999, 5, 1), make_date(2002, 3, 1), make_date(1998, 1, 31)};
    for (const std::u16string& rate : bad) {
        for (const std::u16string& amount : bad) {
            for (const DepositMode mode : {DepositMode::lump_sum, DepositMode::instalments}) {
                for (const DepositTerm& term : deposit_terms(mode)) {
                    for (const Date& date : dates) {
                        for (const bool tax : {true, false}) {
                            // The braces fill DepositForm by position, so their order is that of
                            // its members.
                            const auto read =
                                read_deposit_form({date, mode, term.months, rate, amount, tax});
                            ASSERT_TRUE(std::holds_alternative<DepositInputs>(read));
                            const std::string total =
                                ascii(deposit_total_text(std::get<DepositInputs>(read)));
                            char* end = nullptr;
                            const double value = std::strtod(total.c_str(), &end);
                            // strtod accepts "inf" and "nan" as numbers, hence the isfinite test;
                            // the check on `end` rejects figures with other characters behind
                            // them.
                            EXPECT_TRUE(*end == '\0' && std::isfinite(value) && total != "-0.00")
                                << ascii(rate) << " " << ascii(amount) << ": " << total;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace pw
