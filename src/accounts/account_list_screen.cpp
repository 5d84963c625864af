#include "accounts/account_list_screen.h"

#include "accounts/account_dialog.h"
#include "accounts/account_kinds.h"
#include "accounts/account_list_rules.h"
#include "accounts/accounts.h"
#include "common/number_text.h"
#include "platform/artwork.h"
#include "platform/list_view.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "shell/shell.h"
#include "store/journal_operations.h"

namespace pw {
namespace {

const char* const kKindIcons[] = {"kind_cash",     "kind_bank",       "kind_card",
                                  "kind_a_shares", "kind_shenzhen_b", "kind_shanghai_b"};

QIcon icon_of_kind(uint16_t kind) {
    if (kind < 1 || kind > 6) return {};
    return QIcon(artwork_path(QLatin1String(kKindIcons[kind - 1])));
}

ListModel* account_model(QObject* parent) {
    return new ListModel(
        parent,
        {{QStringLiteral(" 帐 户 "), 100, Qt::AlignLeft},
         {QStringLiteral(" 余 额 "), 80, Qt::AlignHCenter},
         {QStringLiteral(" 币 种 "), 58, Qt::AlignRight}},
        [](const void* record, int column) {
            const auto* account = static_cast<const Account*>(record);
            if (column == 0) return to_qstring(account->name);
            if (column == 1) return to_qstring(money_text(account->balance));
            return to_qstring(currency_text(account->kind));
        },
        [](const void* record) { return icon_of_kind(static_cast<const Account*>(record)->kind); });
}

constexpr char16_t kCaption[] = u"账户信息";

}  // namespace

AccountListScreen* AccountListScreen::open(Shell& shell, Store& store, HoldingLists& holdings) {
    ShellState& state = shell.state();
    state.current_record = nullptr;
    store.current_account = nullptr;
    state.sort_flipped = false;
    state.screen_kind = ScreenKind::account_list;
    shell.clear_screen();
    QWidget* client = shell.window().client();
    auto* list = new ListView(client, kListId, account_model(client), true, true);
    list->setGeometry(0, 0, 240, 235);
    list->show();
    shell.add_to_screen(list);
    auto* screen = new AccountListScreen(shell, store, holdings, list);
    if (state.active_book == ActiveBook::securities) rebuild_holdings(holdings, store);
    recompute_balances(store.accounts, store.journal, state.active_book);
    screen->fill();
    return screen;
}

AccountListScreen::AccountListScreen(Shell& shell, Store& store, HoldingLists& holdings,
                                     ListView* list)
    : QObject(list), shell_(shell), store_(store), holdings_(holdings), list_(list) {
    list_->list_model()->setParent(this);
    ListNotifications& notify = list_->notifications;
    notify.item_changed = [this](int row) { store_.current_account = account_at(row); };
    notify.activated = [this](int row) { activate(row); };
    notify.column_clicked = [this](int column) { sort_by(column); };
    notify.held = [this](int, QPoint where) { shell_.hold_item(where); };
    shell_.set_screen_commands(ScreenKind::account_list,
                               {.new_item = [this] { new_account(); },
                                .edit_item = [this] { edit_account(); },
                                .delete_item = [this] { delete_account_with_confirmation(); }});
}

Account* AccountListScreen::account_at(int row) const {
    return static_cast<Account*>(const_cast<void*>(list_->list_model()->record(row)));
}

void AccountListScreen::fill() {
    const ActiveBook book = shell_.state().active_book;
    const std::vector<Account*> rows = accounts_of_book(store_.accounts, book);
    list_->list_model()->set_rows({rows.begin(), rows.end()});
    shell_.state().figures.screen_total = account_list_total(rows, book);
    shell_.repaint();
}

void AccountListScreen::activate(int row) {
    ShellState& state = shell_.state();
    // The tap that ends a hold only ends it.
    if (state.item_held) {
        state.item_held = false;
        return;
    }
    list_->stop_hold_timer();
    store_.current_account = account_at(row);
    if (store_.current_account) emit shell_.account_records_requested(store_.current_account);
}

void AccountListScreen::sort_by(int column) {
    ShellState& state = shell_.state();
    if (column == 0 || column == 1) state.sort_flipped = !state.sort_flipped;
    const bool flipped = state.sort_flipped;
    list_->list_model()->sort_rows([column, flipped](const void* a, const void* b) {
        return compare_accounts(*static_cast<const Account*>(a), *static_cast<const Account*>(b),
                                column, flipped) < 0;
    });
}

void AccountListScreen::new_account() {
    if (run_account_dialog(shell_.window().screen(), store_, nullptr, shell_.state().active_book))
        shell_.save_changes();
    fill();
}

void AccountListScreen::edit_account() {
    if (store_.current_account) {
        if (run_account_dialog(shell_.window().screen(), store_, store_.current_account,
                               shell_.state().active_book)) {
            shell_.save_changes();
        }
    } else {
        ui_seam::show_message(shell_.window().screen(),
                              {u"请选择要修改的账户!", kCaption, MessageIcon::warning});
    }
    after_change();
}

void AccountListScreen::delete_account_with_confirmation() {
    if (!store_.current_account) {
        ui_seam::show_message(shell_.window().screen(),
                              {u"请选择要删除的账户!", kCaption, MessageIcon::warning});
    } else if (ui_seam::show_message(
                   shell_.window().screen(),
                   {u"将删除此账户的全部信息,确实要删除吗!", kCaption, MessageIcon::warning},
                   MessageButtons::ok_cancel) == MessageAnswer::ok) {
        delete_account(store_.accounts, store_.journal, store_.current_account);
        store_.current_account = nullptr;
        shell_.save_changes();
        if (shell_.state().active_book == ActiveBook::securities)
            rebuild_holdings(holdings_, store_);
    }
    after_change();
}

void AccountListScreen::after_change() {
    store_.current_account = nullptr;
    recompute_balances(store_.accounts, store_.journal, shell_.state().active_book);
    fill();
}

}  // namespace pw
