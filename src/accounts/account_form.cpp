#include "accounts/account_form.h"

#include "accounts/account_kinds.h"
#include "accounts/accounts.h"
#include "common/number_reading.h"
#include "common/text.h"
#include "store/journal_operations.h"

namespace pw {
namespace {

AccountValues values_of(const AccountForm& form, ActiveBook book) {
    const auto kind = static_cast<uint16_t>(first_kind_of(book) + form.kind_index);
    const bool securities = book == ActiveBook::securities;
    return {form.name,
            std::u16string(kind_text(kind)),
            securities ? u"" : form.bank,
            form.phone,
            form.password_memo,
            kind};
}

void save_opening_funds(Store& store, Account& account, const AccountForm& form) {
    const std::optional<double> typed = read_number_if_any(form.phone);
    Transaction* record = find_opening_funds(store.journal, account);
    if (!record) {
        add_opening_funds(store.journal, account, form.opening_date, typed.value_or(0.0));
        return;
    }
    journal_change_securities_record(store.journal, *record,
                                     {.date = form.opening_date,
                                      .account = &account,
                                      .amount = typed.value_or(record->amount),
                                      .kind = securities_kind::opening_funds});
}

}  // namespace

std::optional<UserMessage> check_account_form(const Store& store, const AccountForm& form,
                                              const Account* editing, ActiveBook book) {
    if (!is_non_blank(form.name)) {
        return UserMessage{u"请输入账户名称!", u"账户信息", MessageIcon::warning};
    }
    if (account_name_taken(store.accounts, form.name, editing, book)) {
        return UserMessage{u"该帐户已经存在，请重新输入账户名称!", u"警告", MessageIcon::warning};
    }
    if (!editing && store.accounts.full()) {
        return UserMessage{u"帐户记录已满(65535条)，不能再建立帐户！", u"警告",
                           MessageIcon::warning};
    }
    const bool needs_opening_funds = book == ActiveBook::securities &&
                                     (!editing || !find_opening_funds(store.journal, *editing));
    if (needs_opening_funds && store.journal.full()) {
        return UserMessage{u"交易记录已满(65535条)，不能再记录开户资金！", u"警告",
                           MessageIcon::warning};
    }
    return std::nullopt;
}

Account* save_account_form(Store& store, const AccountForm& form, Account* editing,
                           ActiveBook book) {
    const bool securities = book == ActiveBook::securities;
    Account* account = editing;
    if (editing) {
        update_account(*editing, values_of(form, book));
    } else {
        account = add_account(store.accounts, values_of(form, book));
        if (!account) return nullptr;
    }
    if (securities) save_opening_funds(store, *account, form);
    recompute_balances(store.accounts, store.journal, book);
    return account;
}

}  // namespace pw
