#pragma once

#include <filesystem>

namespace pw {

class Shell;
class TourCamera;

// "获取证券收盘价" in the screenshot tour: both tabs, a download waiting on a server that does not
// answer, a failed download with its message, and a file imported. `folder` takes the download
// and the sample file.
bool take_price_fetch_screens(TourCamera& tour, Shell& shell, const std::filesystem::path& folder);

}  // namespace pw
