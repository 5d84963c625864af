/*
 * Fills a combo box once, when built, and turns a choice into a new current account followed by a
 * rebuild of the screen. Items and accounts_ are filled in the same order, so an item's index also
 * finds its account. Without a current account both stay empty.
 */
#include "accounts/account_picker_widget.h"

#include "accounts/account_list_rules.h"
#include "platform/combo_names.h"
#include "platform/qt_text.h"

namespace pw {

AccountPicker::AccountPicker(QWidget* client, Store& store, ActiveBook book,
                             std::function<void()> rebuild_screen)
    : QComboBox(client), store_(store), rebuild_screen_(std::move(rebuild_screen)) {
    setObjectName(QStringLiteral("combo0x8823"));
    setGeometry(2, 243, 80, 22);
    keep_combo_names_whole(*this);
    if (store.current_account)
        accounts_ = account_picker_items(store.accounts, *store.current_account, book);
    for (const Account* account : accounts_) addItem(to_qstring(account->name));
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, &AccountPicker::choose);
}

void AccountPicker::choose(int index) {
    // The first item is the current account already.
    if (index <= 0 || index >= static_cast<int>(accounts_.size())) return;
    // Set before the callback runs, so that the rebuild reads the new account.
    store_.current_account = accounts_[static_cast<size_t>(index)];
    rebuild_screen_();
}

}  // namespace pw
