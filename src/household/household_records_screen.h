#pragma once

#include <QObject>

#include "screen_kit/screen_list.h"
#include "store/store.h"

namespace pw {

class AccountPicker;

// Screen 1: the income, expense and transfer entries of one household account, the period total
// under them, the picker that switches accounts, and the ways to add, change and delete entries.
class HouseholdRecordsScreen : public QObject {
    Q_OBJECT

  public:
    static constexpr int kListId = 0x8806;

    // Builds the screen for the current account in place of the current screen.
    static HouseholdRecordsScreen* open(ScreenHost& host, Store& store);

  private:
    HouseholdRecordsScreen(ScreenHost& host, Store& store);

    void switch_middle_column(int column);
    std::vector<Transaction*> entries_in_range();
    bool run_dialog(Transaction* entry);

    ScreenHost& host_;
    Store& store_;
    ScreenList<Transaction> list_;
    AccountPicker* picker_;
};

}  // namespace pw
