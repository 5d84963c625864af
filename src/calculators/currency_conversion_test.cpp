/*
 * Checks the conversion of the currency calculator through its one public function, with no dialog
 * involved. The fixture fills a table of default currencies before each test, and two helpers
 * unwrap the result as either a conversion or a refusal, failing the test when it is the other
 * kind. The tests cover figures in both directions, then the refusals in the order in which the
 * function checks for them, and last the reading of odd texts.
 */
#include "calculators/currency_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "common/text_encoding.h"
#include "currencies/currency_table.h"

namespace pw {
namespace {

using enum ConversionDirection;

// Formats with the C library rather than with the code under test, so that the expected figure is
// worked out separately. The buffer holds even the largest double, which has 309 digits before the
// point.
std::u16string printf_money(double value) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return from_utf8(buffer);
}

class CurrencyConversionTest : public ::testing::Test {
  protected:
    void SetUp() override { create_default_currencies(currencies); }
    // The pointer leads into the fixture's own table, so it holds only while that table stays
    // unchanged. An unknown name gives null, which the conversion treats as no currency chosen.
    const Currency* named(std::u16string_view name) const {
        for (const Currency& c : currencies)
            if (c.name == name) return &c;
        return nullptr;
    }
    // EXPECT_NE records a failure but does not stop the test, so a refusal must still yield some
    // value here; the empty one avoids dereferencing null.
    static Conversion converted(const ConversionForm& form) {
        const auto result = convert_currency(form);
        const auto* conversion = std::get_if<Conversion>(&result);
        EXPECT_NE(conversion, nullptr);
        return conversion ? *conversion : Conversion{};
    }
    static Refusal<ConversionField> refused(const ConversionForm& form) {
        const auto result = convert_currency(form);
        const auto* refusal = std::get_if<Refusal<ConversionField>>(&result);
        EXPECT_NE(refusal, nullptr);
        return refusal ? *refusal : Refusal<ConversionField>{};
    }

    CurrencyTable currencies;
};

TEST_F(CurrencyConversionTest, ConvertsAtTheDefaultDollarRateBothWays) {
    const Currency* dollar = named(u"美元");
    EXPECT_EQ(converted({u"827", u"", dollar, to_currency}),
              (Conversion{ConversionField::currency_amount, u"100.00"}));
    EXPECT_EQ(converted({u"", u"100", dollar, to_renminbi}),
              (Conversion{ConversionField::renminbi, u"827.00"}));
    // The source field of the other direction is not looked at.
    EXPECT_EQ(converted({u"827", u"5", dollar, to_currency}).text, u"100.00");
    EXPECT_EQ(converted({u"5", u"100", dollar, to_renminbi}).text, u"827.00");
}

// A result converted back comes within rounding of the amount it started from.
TEST_F(CurrencyConversionTest, AResultConvertedBackGivesTheAmountAgain) {
    for (const Currency& currency : currencies) {
        for (const char16_t* renminbi : {u"827", u"1", u"9999999999", u"12345"}) {
            SCOPED_TRACE(to_utf8(currency.name) + " " + to_utf8(renminbi));
            const Conversion there = converted({renminbi, u"", &currency, to_currency});
            EXPECT_EQ(there.text, printf_money(std::stod(to_utf8(renminbi)) / currency.rate));
            const Conversion back = converted({renminbi, there.text, &currency, to_renminbi});
            EXPECT_EQ(back.target, ConversionField::renminbi);
            // The tolerance adds up two roundings. The foreign figure is off by at most 0.005
            // units, worth 0.005 * rate in renminbi, and rounding the way back adds up to 0.005
            // more. At 8.27, 1 renminbi becomes 0.12 and comes back as 0.99, within the 0.04635
            // allowed.
            EXPECT_NEAR(std::stod(to_utf8(back.text)), std::stod(to_utf8(renminbi)),
                        0.005 * currency.rate + 0.005);
        }
    }
}

TEST_F(CurrencyConversionTest, ABlankSourceIsAskedForWithAReminder) {
    const UserMessage renminbi{u"请输入欲兑换的人民币数量!", u"提醒", MessageIcon::none};
    const UserMessage foreign{u"请输入欲兑换的外币数量!", u"提醒", MessageIcon::none};
    // The 23 spaces use up all that is read of a field, so the 5 behind them is not seen.
    const std::u16string spaces_then_digit = std::u16string(23, u' ') + u"5";
    const struct {
        ConversionForm form;
        UserMessage message;
        ConversionField field;
    } cases[] = {
        {{u"", u"100", nullptr, to_currency}, renminbi, ConversionField::renminbi},
        {{u"   ", u"", nullptr, to_currency}, renminbi, ConversionField::renminbi},
        {{spaces_then_digit, u"", nullptr, to_currency}, renminbi, ConversionField::renminbi},
        {{u"827", u"", nullptr, to_renminbi}, foreign, ConversionField::currency_amount},
        {{u"", u" ", nullptr, to_renminbi}, foreign, ConversionField::currency_amount},
        {{u"", spaces_then_digit, nullptr, to_renminbi}, foreign, ConversionField::currency_amount},
    };
    // Taken by copy, because the loop below writes the currency into the form.
    for (auto c : cases) {
        // The same reminder must come with and without a currency, which pins the blank check
        // ahead of the currency check. The cast gives both list entries one type, as the loop's
        // initializer list requires.
        for (const Currency* currency : {static_cast<const Currency*>(nullptr), named(u"美元")}) {
            c.form.currency = currency;
            SCOPED_TRACE(to_utf8(c.form.renminbi) + "|" + to_utf8(c.form.currency_amount));
            EXPECT_EQ(refused(c.form), (Refusal<ConversionField>{c.message, c.field}));
        }
    }
}

TEST_F(CurrencyConversionTest, NoCurrencyToConvertWithIsAWarning) {
    const UserMessage message{u"没有可兑换的外币，请先在“货币汇率”中增加外币!", u"警告",
                              MessageIcon::warning};
    // The source is filled in so that the blank check passes. The refusal names the source field,
    // not the currency list.
    EXPECT_EQ(refused({u"827", u"", nullptr, to_currency}),
              (Refusal<ConversionField>{message, ConversionField::renminbi}));
    EXPECT_EQ(refused({u"", u"100", nullptr, to_renminbi}),
              (Refusal<ConversionField>{message, ConversionField::currency_amount}));
}

// A rate of 0 (what the rate dialog stores for a rate typed as "abc"), a rate a damaged file
// holds, or one so small or large that the amount overflows gives a warning, never inf or nan.
TEST_F(CurrencyConversionTest, ARateThatGivesNoAmountIsAWarning) {
    const UserMessage message{u"该外币的汇率为0或无效，不能兑换，请先在“货币汇率”中修改汇率!",
                              u"警告", MessageIcon::warning};
    // An infinite rate is tried both ways because dividing by it gives 0 and multiplying gives
    // infinity. The last two rates are finite, but with 9999999999 they lead to about 1e330 and
    // 1e310, beyond the largest double of about 1.8e308.
    const struct {
        double rate;
        ConversionDirection direction;
    } cases[] = {
        {0.0, to_currency},
        {0.0, to_renminbi},
        {-0.0, to_currency},
        {std::numeric_limits<double>::quiet_NaN(), to_currency},
        {std::numeric_limits<double>::infinity(), to_currency},
        {std::numeric_limits<double>::infinity(), to_renminbi},
        {1e-320, to_currency},
        {1e300, to_renminbi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rate << " " << static_cast<int>(c.direction));
        const Currency currency{.id = 1, .name = u"卢布", .rate = c.rate};
        EXPECT_EQ(refused({u"9999999999", u"9999999999", &currency, c.direction}),
                  (Refusal<ConversionField>{message, ConversionField::currency}));
    }
}

// A source that holds something but no number stands for 0; no figure shows a negative zero.
TEST_F(CurrencyConversionTest, TextsAreReadAsTheNumbersTheyStartWith) {
    // A negative rate is what can bring out a negative zero: 0.001 * -3 is -0.003, which plain
    // rounding to cents would print as -0.00.
    const Currency negative{.id = 1, .name = u"卢布", .rate = -3};
    // Each source is compared with a simpler text that must convert alike, so no figure has to be
    // spelled out. The 26-digit source matches its own first 23 digits, the reading limit.
    const struct {
        std::u16string source;
        const Currency* currency;
        std::u16string same_as;
    } cases[] = {
        {u"abc", named(u"美元"), u"0"},
        {u"-", named(u"美元"), u"0"},
        {u"1e400", named(u"美元"), u"0"},
        {u"827abc", named(u"美元"), u"827"},
        {u"12345678901234567890123456", named(u"日元"), u"12345678901234567890123"},
        {u"-0", &negative, u"0"},
        {u"0.001", &negative, u"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.source));
        for (const ConversionDirection direction : {to_currency, to_renminbi}) {
            // Both amount fields get the same text, so whichever one the direction reads holds the
            // case.
            const Conversion read = converted({c.source, c.source, c.currency, direction});
            EXPECT_EQ(read, converted({c.same_as, c.same_as, c.currency, direction}));
            EXPECT_NE(read.text, u"-0.00");
        }
    }
}

}  // namespace
}  // namespace pw
