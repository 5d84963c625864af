#pragma once

#include <QObject>

#include "shell/screen_list.h"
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

    // The entries in range again, the total recomputed, the footer repainted.
    void fill();

  private:
    HouseholdRecordsScreen(ScreenHost& host, Store& store);

    void switch_middle_column(int column);
    void new_entry();
    void edit_entry(Transaction* entry);
    void delete_entry_with_confirmation();
    void after_change(bool changed);

    ScreenHost& host_;
    Store& store_;
    ScreenList list_;
    AccountPicker* picker_;
};

}  // namespace pw
