#pragma once

namespace pw {

class Shell;
class TourCamera;
struct Store;

// The securities reports in the screenshot tour, on an account with a year of trades: the trade
// list, the profit-and-loss list of today and of one code, the per-stock query and the trade
// detail. Leaves the account's securities screen shown. False when a picture could not be written.
bool take_securities_report_screens(TourCamera& tour, Shell& shell, Store& store);

}  // namespace pw
