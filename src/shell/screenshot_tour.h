#pragma once

#include <filesystem>

namespace pw {

// Renders every screen and dialog that exists to PNG files in `folder`, on a fresh data folder,
// named after the screen or the dialog's number ("@2x" when the scale is 2). Returns the exit code.
int run_screenshot_tour(const std::filesystem::path& folder);

}  // namespace pw
