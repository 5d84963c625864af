/*
 * Fills a list with the accounts of the active book, totals them, and turns menu commands into
 * changes of the store. Every fill goes through accounts_of_the_book(), which recomputes the
 * balances before the rows are handed to the list and the total. The selection lives in the shared
 * store_.current_account: choosing a row sets it, and editing or deleting takes it out again.
 * Creating, editing and deleting all go through list_, which is given the dialog or removal to
 * run. In the securities book the holdings are rebuilt when the screen opens and after a deletion,
 * not on every fill.
 */
#include "account_list/account_list_screen.h"

#include <utility>

#include "accounts/account_dialog.h"
#include "accounts/account_kinds.h"
#include "accounts/account_list_rules.h"
#include "accounts/accounts.h"
#include "common/number_text.h"
#include "platform/artwork.h"
#include "platform/qt_text.h"
#include "store/journal_operations.h"

namespace pw {
namespace {

// Indexed by kind - 1, so the order must follow the kind numbers: kind 3 takes entry 2,
// "kind_card".
const char* const kKindIcons[] = {"kind_cash",     "kind_bank",       "kind_card",
                                  "kind_a_shares", "kind_shenzhen_b", "kind_shanghai_b"};

// A kind outside 1 to 6 gets an empty icon. The check also guards the array: kind 0 would read
// entry -1.
QIcon icon_of_kind(uint16_t kind) {
    if (kind < 1 || kind > 6) return {};
    return QIcon(artwork_path(QLatin1String(kKindIcons[kind - 1])));
}

ListDescription<Account> account_list() {
    return {.id = AccountListScreen::kListId,
            .geometry = {0, 0, 240, 235},
            .columns = {{QStringLiteral(" 帐 户 "), 100, Qt::AlignLeft, ColumnFit::gives_way},
                        {QStringLiteral(" 余 额 "), 80, Qt::AlignHCenter},
                        {QStringLiteral(" 币 种 "), 58, Qt::AlignRight}},
            .text_of =
                [](const Account& account, int column) {
                    if (column == 0) return to_qstring(account.name);
                    if (column == 1) return to_qstring(money_text(account.balance));
                    return to_qstring(currency_text(account.kind));
                },
            .icon_of = [](const Account& account) { return icon_of_kind(account.kind); },
            .flips_direction = [](int column) { return column == 0 || column == 1; },
            .compare = compare_accounts,
            .sort_key = account_sort_key,
            .text_key = account_text_key,
            .texts = {.caption = u"账户信息",
                      .nothing_to_edit = u"请选择要修改的账户!",
                      .nothing_to_delete = u"请选择要删除的账户!",
                      .delete_question = u"将删除此账户的全部信息,确实要删除吗!"}};
}

}  // namespace

AccountListScreen* AccountListScreen::open(ScreenHost& host, Store& store, HoldingLists& holdings) {
    // A selection left from an earlier screen must not be what an edit or delete acts on here, so
    // it is cleared before the list exists.
    store.current_account = nullptr;
    begin_screen(host, {.kind = ScreenKind::account_list, .unsorted = true});
    // The caller gets no ownership: the constructor makes the list's view the parent, and Qt
    // deletes the screen with it.
    return new AccountListScreen(host, store, holdings);
}

AccountListScreen::AccountListScreen(ScreenHost& host, Store& store, HoldingLists& holdings)
    : host_(host),
      store_(store),
      holdings_(holdings),
      list_(host, account_list(),
            {.rows = [this] { return accounts_of_the_book(); },
             .show_figures =
                 [this](const std::vector<Account*>& rows) {
                     host_.state().figures.screen_total =
                         account_list_total(rows, host_.state().active_book);
                 },
             .chosen = [this](Account* account) { store_.current_account = account; },
             .opened =
                 [this](Account& account) {
                     store_.current_account = &account;
                     host_.open_account_records(&account);
                 }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    host_.set_screen_commands(
        ScreenKind::account_list,
        {.new_item =
             [this] {
                 // The null account asks the dialog for a new one; the active book is read when
                 // the command runs, not when it is registered.
                 list_.save_and_refill(run_account_dialog(host_.dialog_parent(), store_, nullptr,
                                                          host_.state().active_book));
             },
         .edit_item =
             [this] {
                 // The selection is cleared before the dialog opens, so it is gone afterwards even
                 // if the user cancels.
                 list_.edit_chosen(
                     std::exchange(store_.current_account, nullptr), [this](Account& account) {
                         return run_account_dialog(host_.dialog_parent(), store_, &account,
                                                   host_.state().active_book);
                     });
             },
         .delete_item =
             [this] {
                 // Taking the pointer out first also means the store does not keep pointing at an
                 // account that remove() has deleted.
                 list_.delete_chosen(std::exchange(store_.current_account, nullptr),
                                     [this](Account& account) { return remove(account); });
             },
         .refresh = [this] { list_.fill(); }});
    if (host_.state().active_book == ActiveBook::securities) rebuild_holdings(holdings_, store_);
    // The first fill comes last because it calls back into this object for its rows and total.
    list_.fill();
}

// The balances are computed again for every fill: a change of any record may move them.
std::vector<Account*> AccountListScreen::accounts_of_the_book() {
    const ActiveBook book = host_.state().active_book;
    // This must run before the rows are collected, as the balance column and the total read the
    // stored balances.
    recompute_balances(store_.accounts, store_.journal, book);
    return accounts_of_book(store_.accounts, book);
}

// Holdings are looked up by account, so after a deletion in the securities book they are rebuilt
// from what remains. A refused deletion leaves them alone and returns false.
bool AccountListScreen::remove(Account& account) {
    const bool deleted = delete_account(store_.accounts, store_.journal, &account);
    if (deleted && host_.state().active_book == ActiveBook::securities)
        rebuild_holdings(holdings_, store_);
    return deleted;
}

}  // namespace pw
