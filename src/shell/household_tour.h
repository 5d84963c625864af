#pragma once

namespace pw {

class Shell;
class TourCamera;
struct Store;

// The household book in the screenshot tour, on a month of sample entries and a few memos: the
// records list, the entry dialog on each tab, the reports, the category list and dialog, the
// memo screen in both modes, the exchange-rate list and their dialogs. Leaves the account list
// shown. False when a picture could not be written.
bool take_household_screens(TourCamera& tour, Shell& shell, Store& store);

}  // namespace pw
