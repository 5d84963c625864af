/*
 * Converts between a stored account and the dialog's form, and checks and stores what was entered.
 * account_form_of makes the form, check_account_form turns it into a refusal or an AccountToSave,
 * and save_account stores that and recomputes the balances. Opening funds of a securities account
 * live in the journal, so loading, checking and saving each look them up with find_opening_funds.
 * Checking has to come first, because save_account does not test for a full journal itself.
 */
#include "accounts/account_form.h"

#include "accounts/account_kinds.h"
#include "accounts/accounts.h"
#include "common/number_reading.h"
#include "common/number_text.h"
#include "common/text.h"
#include "store/journal_operations.h"

namespace pw {
namespace {

AccountValues values_of(const AccountForm& form, ActiveBook book) {
    // Turns the list row back into a kind: row 2 in the securities book gives 4 + 2 = 6.
    const auto kind = static_cast<uint16_t>(first_kind_of(book) + form.kind_index);
    const bool securities = book == ActiveBook::securities;
    return {form.name,
            std::u16string(kind_text(kind)),
            securities ? u"" : form.bank,
            form.phone,
            form.password_memo,
            kind};
}

void save_opening_funds(Store& store, Account& account, const AccountToSave& saved) {
    Transaction* record = find_opening_funds(store.journal, account);
    if (!record) {
        // The date comes from the form even when no funds could be read, so the new record is made
        // with amount 0.
        add_opening_funds(store.journal, account, saved.opening_date,
                          saved.opening_funds.value_or(0.0));
        return;
    }
    // With 500 on record, typing 800 stores 800, while unreadable text keeps 500; the date is
    // rewritten either way.
    journal_change_securities_record(store.journal, *record,
                                     {.date = saved.opening_date,
                                      .account = &account,
                                      .amount = saved.opening_funds.value_or(record->amount),
                                      .kind = securities_kind::opening_funds});
}

std::optional<UserMessage> first_failed_check(const Store& store, const AccountForm& form,
                                              const Account* editing, ActiveBook book) {
    if (!is_non_blank(form.name)) {
        return UserMessage{u"请输入账户名称!", u"账户信息", MessageIcon::warning};
    }
    if (account_name_taken(store.accounts, form.name, editing, book)) {
        return UserMessage{u"该帐户已经存在，请重新输入账户名称!", u"警告", MessageIcon::warning};
    }
    // Changing an account adds none, so a full list blocks new accounts alone.
    if (!editing && store.accounts.full()) {
        return UserMessage{u"帐户记录已满(65535条)，不能再建立帐户！", u"警告",
                           MessageIcon::warning};
    }
    // A record that exists is rewritten in place and needs no room. A full journal therefore
    // matters just for a new securities account or one whose opening record is gone.
    const bool needs_opening_funds = book == ActiveBook::securities &&
                                     (!editing || !find_opening_funds(store.journal, *editing));
    if (needs_opening_funds && store.journal.full()) {
        return UserMessage{u"交易记录已满(65535条)，不能再记录开户资金！", u"警告",
                           MessageIcon::warning};
    }
    return std::nullopt;
}

}  // namespace

AccountForm account_form_of(const Store& store, const Account* editing, ActiveBook book,
                            const Date& today) {
    AccountForm form{.opening_date = today};
    if (!editing) return form;
    form.name = editing->name;
    // The reverse of values_of: kind 5 in the securities book is row 1. The account must belong to
    // the given book, as kind 2 would give row -2 here.
    form.kind_index = editing->kind - first_kind_of(book);
    form.password_memo = editing->password_memo;
    if (book != ActiveBook::securities) {
        form.bank = editing->bank;
        form.phone = editing->phone;
    } else if (const Transaction* funds = find_opening_funds(store.journal, *editing)) {
        form.opening_date = funds->date;
        // In this book the phone field carries the funds as text, taken from the journal and not
        // from the account's own phone.
        form.phone = money_text(funds->amount);
    }
    return form;
}

CheckResult<AccountToSave, AccountField> check_account_form(const Store& store,
                                                            const AccountForm& form,
                                                            const Account* editing,
                                                            ActiveBook book) {
    if (std::optional<UserMessage> refusal = first_failed_check(store, form, editing, book))
        return Refusal<AccountField>{std::move(*refusal), AccountField::name};
    // Text that is no number is not refused; it passes on as an empty optional. A household phone
    // number goes through the same reading, but save_account uses the result in the securities
    // book alone.
    return AccountToSave{values_of(form, book), form.opening_date, read_number_if_any(form.phone)};
}

Account* save_account(Store& store, const AccountToSave& saved, Account* editing, ActiveBook book) {
    Account* account = editing;
    if (editing) {
        update_account(*editing, saved.values);
    } else {
        account = add_account(store.accounts, saved.values);
        // Leaves before the journal is touched, so no opening record is written for an account
        // that was not added.
        if (!account) return nullptr;
    }
    // The account must exist before its record can refer to it, and the record must be in the
    // journal before the balances are recomputed from it.
    if (book == ActiveBook::securities) save_opening_funds(store, *account, saved);
    recompute_balances(store.accounts, store.journal, book);
    return account;
}

Account* save_account_form(Store& store, const AccountForm& form, Account* editing,
                           ActiveBook book) {
    const auto checked = check_account_form(store, form, editing, book);
    // A refusal yields null here and its message is dropped, so callers learn that it failed but
    // not why.
    const auto* account = std::get_if<AccountToSave>(&checked);
    return account ? save_account(store, *account, editing, book) : nullptr;
}

}  // namespace pw
