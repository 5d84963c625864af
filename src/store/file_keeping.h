#pragma once

#include <cstddef>

#include "common/date.h"
#include "store/atomic_file.h"
#include "store/device_paths.h"
#include "store/file_problem.h"

namespace pw {

inline constexpr size_t kBackupsKept = 10;

// Keeps the data file that did not load as "PWELL.DAT.damaged", complete or not at all, before
// anything can replace it. Returns no problem, or why it could not be kept.
FileProblem keep_damaged_file(const DevicePaths& paths,
                              const FileCalls& calls = system_file_calls());

// Keeps the data file as it stands on disk as "backups/PWELL-YYYYMMDD-HHMMSS.DAT" (stamped `now`),
// so a mistaken change can be undone by hand, and removes all but the newest `kBackupsKept`:
// this one and the others last saved. An old file's plain start-up password is kept as its
// verifier. The backups and their folder are readable by the user only.
// Nothing to keep when there is no data file. Returns no problem, or why it failed.
FileProblem back_up_data_file(const DevicePaths& paths, const Date& now,
                              const FileCalls& calls = system_file_calls());

}  // namespace pw
