#pragma once

#include <QObject>

#include "securities/holdings.h"
#include "shell/screen_list.h"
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

    // The records in range again, in journal order, the total recomputed, the footer repainted.
    void fill();

  private:
    TradeListScreen(ScreenHost& host, Store& store, HoldingLists& holdings);

    void change_record(Transaction* record);

    ScreenHost& host_;
    Store& store_;
    HoldingLists& holdings_;
    ScreenList list_;
};

}  // namespace pw
