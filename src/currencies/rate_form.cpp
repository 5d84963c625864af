/*
 * Holds the rules and texts of the currency form, apart from any window. Text from the form is
 * checked and turned into a currency to save, which carries the record being edited along; that
 * pointer later decides between changing and adding.
 */
#include "currencies/rate_form.h"

#include "common/number_reading.h"
#include "common/number_text.h"
#include "common/text.h"

namespace pw {
namespace {

Refusal<RateField> refusal(std::u16string text, std::u16string caption) {
    return {{std::move(text), std::move(caption), MessageIcon::warning}, RateField::name};
}

}  // namespace

RateForm rate_form_of(const Currency* editing) {
    // The "0" is not blank, so a new currency passes the check with just a name.
    if (!editing) return {.name = u"", .rate = u"0"};
    return {.name = editing->name, .rate = money_text(editing->rate)};
}

CheckResult<CurrencyToSave, RateField> check_rate_form(const CurrencyTable& currencies,
                                                       const RateForm& form, Currency* editing) {
    if (!is_non_blank(form.name) || !is_non_blank(form.rate)) {
        return refusal(u"请输入货币名称和汇率!", u"提醒");
    }
    // Leaving out the edited currency lets it keep its own name.
    if (currency_name_taken(currencies, form.name, editing)) {
        return refusal(u"该货币名称已经存在，请重新输入货币名称!", u"警告");
    }
    // Only an addition needs room; a full table can still be edited.
    if (!editing && !currency_table_has_room(currencies)) {
        return refusal(u"货币种类已满(65535个)，不能再增加货币种类！", u"警告");
    }
    return CurrencyToSave{.name = form.name, .rate = read_number(form.rate), .editing = editing};
}

Currency* save_currency(CurrencyTable& currencies, const CurrencyToSave& currency) {
    if (currency.editing) {
        update_currency(*currency.editing, currency.name, currency.rate);
        return currency.editing;
    }
    return add_currency(currencies, currency.name, currency.rate);
}

UserMessage delete_currency_question() {
    return {u"将删除此货币种类,确实要删除吗!", u"信息", MessageIcon::warning};
}

std::optional<UserMessage> delete_currency_message(CurrencyDeleteResult result) {
    // A currency not in the table gives no message either, the same as a completed delete.
    if (result != CurrencyDeleteResult::base_currency) return std::nullopt;
    return UserMessage{u"基础货币种类，不能删除!", u"警告", MessageIcon::warning};
}

}  // namespace pw
