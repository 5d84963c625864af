#pragma once

#include <cstddef>
#include <string>

#include "common/date.h"
#include "store/device_paths.h"

namespace pw {

inline constexpr size_t kBackupsKept = 10;

// Keeps the data file that did not load as "PWELL.DAT.damaged", complete or not at all, before
// anything can replace it. Returns an empty text, or why it could not be kept.
std::string keep_damaged_file(const DevicePaths& paths);

// Keeps the data file as it stands on disk as "backups/PWELL-YYYYMMDD-HHMMSS.DAT" (stamped `now`),
// so a mistaken change can be undone by hand, and removes all but the newest `kBackupsKept`.
// Nothing to keep when there is no data file. Returns an empty text, or why it failed.
std::string back_up_data_file(const DevicePaths& paths, const Date& now);

}  // namespace pw
