#pragma once

#include <QObject>

#include "screen_kit/screen_list.h"
#include "securities/holdings.h"
#include "store/store.h"

namespace pw {

// Screen 5 of the securities book: the holdings of the current account at their closing prices,
// the two combos every securities record is entered from, the picker that switches accounts, and
// the account's cash under the list.
class SecuritiesScreen : public QObject {
    Q_OBJECT

  public:
    static constexpr int kListId = 0x8811;
    static constexpr int kTradeComboId = 0x8821;
    static constexpr int kCashComboId = 0x8822;

    // Builds the screen for the current account in place of the current screen.
    static SecuritiesScreen* open(ScreenHost& host, Store& store, HoldingLists& holdings);

  private:
    SecuritiesScreen(ScreenHost& host, Store& store, HoldingLists& holdings);

    void add_menu_combo(int id, int x, const QStringList& items, std::vector<uint16_t> kinds);
    void open_trade_dialog(uint16_t kind);
    std::vector<const Holding*> listed_holdings() const;

    ScreenHost& host_;
    Store& store_;
    HoldingLists& holdings_;
    ScreenList<const Holding> list_;
};

}  // namespace pw
