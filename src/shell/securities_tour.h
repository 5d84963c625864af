#pragma once

#include <filesystem>

namespace pw {

class Shell;
class TourCamera;
struct Store;

// The securities book in the screenshot tour, on a few trades of the A-share account: the
// securities screen with its holdings and combos, every trade dialog in each mode for a new
// record and for a change, the holding and account details, the closing-price and fee dialogs.
// `folder` takes the files of the getting-prices dialog. Leaves the account list of the
// securities book shown. False when a picture could not be written.
bool take_securities_screens(TourCamera& tour, Shell& shell, Store& store,
                             const std::filesystem::path& folder);

}  // namespace pw
