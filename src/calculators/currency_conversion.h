#pragma once

#include <string>

#include "common/refusal.h"
#include "store/records.h"

namespace pw {

enum class ConversionDirection {
    to_currency,  // "人民币兑换外币"
    to_renminbi,  // "外币兑换人民币"
};

// The fields of the currency calculator: the two amounts and the currency list.
enum class ConversionField { renminbi, currency_amount, currency };

// What the currency calculator holds when "计算" is pressed.
struct ConversionForm {
    std::u16string renminbi;
    std::u16string currency_amount;
    const Currency* currency = nullptr;  // the chosen one; none when the table is empty
    ConversionDirection direction = ConversionDirection::to_currency;
};

// The text to write, and the one field it goes into: the source field keeps what was typed.
struct Conversion {
    ConversionField target;
    std::u16string text;

    friend bool operator==(const Conversion&, const Conversion&) = default;
};

// Converts the source field of the direction at the chosen currency's rate, or refuses: a blank
// source field, then no currency to convert with, then a rate that gives no amount (0, or too
// small or too large for the amount to be a number). A source that is not blank but does not
// start with a number stands for 0.
CheckResult<Conversion, ConversionField> convert_currency(const ConversionForm& form);

}  // namespace pw
