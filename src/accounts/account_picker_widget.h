#pragma once

#include <QComboBox>
#include <functional>
#include <vector>

#include "store/active_book.h"
#include "store/store.h"

namespace pw {

// Combo 0x8823 of the household records list and the securities account screen: the current
// account first, then the book's other accounts. Choosing another one makes it current and asks
// the screen to rebuild itself.
class AccountPicker : public QComboBox {
    Q_OBJECT

  public:
    static constexpr int kId = 0x8823;

    AccountPicker(QWidget* client, Store& store, ActiveBook book,
                  std::function<void()> rebuild_screen);

    const std::vector<Account*>& accounts() const { return accounts_; }
    // What choosing an item does (the selection-change notification).
    void choose(int index);

  private:
    Store& store_;
    std::vector<Account*> accounts_;
    std::function<void()> rebuild_screen_;
};

}  // namespace pw
