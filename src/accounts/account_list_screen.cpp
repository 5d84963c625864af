/*
 * Shows the active book's accounts and carries out the commands to create, change and delete them.
 * open resets the shared selection and sort state, builds the screen, brings the balances up to
 * date and calls fill. The list's callbacks keep store_.current_account in step with the chosen
 * row, and the edit and delete commands act on that pointer. Changes are saved first, and then
 * fill builds new rows and the total from the store.
 */
#include "accounts/account_list_screen.h"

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

const char* const kKindIcons[] = {"kind_cash",     "kind_bank",       "kind_card",
                                  "kind_a_shares", "kind_shenzhen_b", "kind_shanghai_b"};

QIcon icon_of_kind(uint16_t kind) {
    // Guards the array index below: kind 1 uses entry 0 and kind 6 entry 5, while others get an
    // empty icon.
    if (kind < 1 || kind > 6) return {};
    return QIcon(artwork_path(QLatin1String(kKindIcons[kind - 1])));
}

ListDescription account_list() {
    return {.id = AccountListScreen::kListId,
            .geometry = {0, 0, 240, 235},
            .columns = {{QStringLiteral(" 帐 户 "), 100, Qt::AlignLeft, ColumnFit::gives_way},
                        {QStringLiteral(" 余 额 "), 80, Qt::AlignHCenter},
                        {QStringLiteral(" 币 种 "), 58, Qt::AlignRight}},
            .text_of =
                [](const void* record, int column) {
                    // The list passes records as untyped pointers. This cast, like those in the
                    // other callbacks, holds because fill supplies nothing but Account pointers as
                    // rows.
                    const auto* account = static_cast<const Account*>(record);
                    if (column == 0) return to_qstring(account->name);
                    if (column == 1) return to_qstring(money_text(account->balance));
                    return to_qstring(currency_text(account->kind));
                },
            .icon_of =
                [](const void* record) {
                    return icon_of_kind(static_cast<const Account*>(record)->kind);
                },
            .flips_direction = [](int column) { return column == 0 || column == 1; },
            .compare =
                [](const void* a, const void* b, int column, bool flipped) {
                    return compare_accounts(*static_cast<const Account*>(a),
                                            *static_cast<const Account*>(b), column, flipped);
                },
            .caption = u"账户信息",
            .nothing_to_edit = u"请选择要修改的账户!",
            .nothing_to_delete = u"请选择要删除的账户!",
            .delete_question = u"将删除此账户的全部信息,确实要删除吗!"};
}

}  // namespace

AccountListScreen* AccountListScreen::open(ScreenHost& host, Store& store, HoldingLists& holdings) {
    ShellState& state = host.state();
    // Selection and sort direction are shared state that would otherwise carry over from the
    // previous screen.
    state.current_record = nullptr;
    store.current_account = nullptr;
    state.sort_flipped = false;
    state.screen_kind = ScreenKind::account_list;
    host.clear_screen();
    // Nothing here deletes the screen: its constructor makes the list's view its parent, and Qt
    // deletes children along with their parent.
    auto* screen = new AccountListScreen(host, store, holdings);
    if (state.active_book == ActiveBook::securities) rebuild_holdings(holdings, store);
    // Balances are stored in the accounts, so they must be current before fill reads them for the
    // rows and the total.
    recompute_balances(store.accounts, store.journal, state.active_book);
    screen->fill();
    return screen;
}

AccountListScreen::AccountListScreen(ScreenHost& host, Store& store, HoldingLists& holdings)
    : host_(host),
      store_(store),
      holdings_(holdings),
      list_(host, account_list(),
            {.chosen =
                 [this](void* record) { store_.current_account = static_cast<Account*>(record); },
             .opened =
                 [this](void* record) {
                     // The account is made current before its records are opened, so the shared
                     // pointer and the argument agree.
                     store_.current_account = static_cast<Account*>(record);
                     host_.open_account_records(store_.current_account);
                 }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    host_.set_screen_commands(ScreenKind::account_list,
                              {.new_item = [this] { new_account(); },
                               .edit_item = [this] { edit_account(); },
                               .delete_item = [this] { delete_account_with_confirmation(); },
                               .refresh = [this] { fill(); }});
}

void AccountListScreen::fill() {
    const ActiveBook book = host_.state().active_book;
    const std::vector<Account*> rows = accounts_of_book(store_.accounts, book);
    // Rows and total come from the same selection, so the figure covers exactly the accounts
    // listed.
    list_.set_rows({rows.begin(), rows.end()});
    host_.state().figures.screen_total = account_list_total(rows, book);
    host_.repaint();
}

void AccountListScreen::new_account() {
    // save_account has already recomputed the balances when this returns true, so writing and
    // refilling are enough. The list is refilled after a cancel too.
    if (run_account_dialog(host_.dialog_parent(), store_, nullptr, host_.state().active_book))
        host_.save_changes();
    fill();
}

void AccountListScreen::edit_account() {
    // The && keeps the dialog closed when can_edit says no. This matters because
    // run_account_dialog takes a null account as a request to create one.
    after_change(list_.can_edit(store_.current_account) &&
                 run_account_dialog(host_.dialog_parent(), store_, store_.current_account,
                                    host_.state().active_book));
}

void AccountListScreen::delete_account_with_confirmation() {
    const bool confirmed = list_.confirm_delete(store_.current_account);
    if (confirmed) {
        // The rows are raw pointers to accounts, so the list must let go of them before the
        // account is deleted.
        list_.forget_rows();
        delete_account(store_.accounts, store_.journal, store_.current_account);
        // Holdings are rebuilt after the deletion, so that they are worked out from the store as
        // it now stands.
        if (host_.state().active_book == ActiveBook::securities)
            rebuild_holdings(holdings_, store_);
    }
    after_change(confirmed);
}

// On disk first, then on the screen.
void AccountListScreen::after_change(bool changed) {
    // After a deletion this pointer would dangle, so it is cleared before anything else runs. It
    // is cleared after a cancelled command as well, which means a row must be chosen again before
    // the next edit or delete.
    store_.current_account = nullptr;
    if (changed) host_.save_changes();
    recompute_balances(store_.accounts, store_.journal, host_.state().active_book);
    fill();
}

}  // namespace pw
