#pragma once

#include <optional>
#include <string>

#include "common/refusal.h"
#include "currencies/currency_table.h"

namespace pw {

// The fields of the rate dialog that a refusal can send the focus back to. Every refusal, a blank
// rate too, goes back to the name: that is where the user starts over.
enum class RateField { name };

// What the rate dialog holds when "确定" is pressed.
struct RateForm {
    std::u16string name;
    std::u16string rate;

    friend bool operator==(const RateForm&, const RateForm&) = default;
};

// What a checked form does: change `editing`, or add a currency when it is none.
struct CurrencyToSave {
    std::u16string name;
    double rate = 0.0;
    Currency* editing = nullptr;
};

// The texts the dialog opens with: the currency's name and its rate with two decimals, or for a
// new currency no name and the rate "0". Two decimals are all the dialog shows, so confirming it
// unchanged stores the rate rounded to them.
RateForm rate_form_of(const Currency* editing);

// The rules of "确定", in order: a name that is not blank, a rate that is not blank, a name no
// other currency has; a table without room refuses a new currency. The rate is read as a typed
// number (0 when the text does not start with one); it is never infinite or not a number.
CheckResult<CurrencyToSave, RateField> check_rate_form(const CurrencyTable& currencies,
                                                       const RateForm& form, Currency* editing);

// Changes the edited currency or adds the new one; the one saved, or none when the add failed.
Currency* save_currency(CurrencyTable& currencies, const CurrencyToSave& currency);

// Asked before "删除" deletes the edited currency.
UserMessage delete_currency_question();
// What the user is told about a delete that did not happen; nothing after a done delete, and
// nothing for a currency that is already gone.
std::optional<UserMessage> delete_currency_message(CurrencyDeleteResult result);

}  // namespace pw
