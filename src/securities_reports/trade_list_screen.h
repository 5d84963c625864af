#pragma once

#include <QObject>

#include "screen_kit/screen_list.h"
#include "securities/holdings.h"
#include "store/store.h"

namespace pw {

// Screen 6: every record that moves the current securities account's cash or units, in the chosen
// range, with the cash they moved summed under the list; a tap opens a record for change.
class TradeListScreen : public QObject {
    Q_OBJECT

  public:
    static constexpr int kListId = 0x8812;

    // Builds the screen for the current account in place of the current screen, on today's records.
    static TradeListScreen* open(ScreenHost& host, Store& store, HoldingLists& holdings);

  private:
    TradeListScreen(ScreenHost& host, Store& store, HoldingLists& holdings);

    std::vector<Transaction*> records_in_range();
    void change_record(Transaction& record);

    ScreenHost& host_;
    Store& store_;
    HoldingLists& holdings_;
    ScreenList<Transaction> list_;
};

}  // namespace pw
