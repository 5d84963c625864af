#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/date.h"
#include "store/atomic_file.h"
#include "store/file_problem.h"
#include "store/store.h"

namespace pw {

enum class LoadOutcome {
    loaded,
    missing,     // no file at the path
    unreadable,  // something is there but cannot be read: not a regular file, no access, no memory
    foreign,     // its first word is not the data file's magic number
    damaged,     // the magic number is good but the rest disagrees with the header or the size
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::missing;
    std::string reason;  // why a file did not load, one line
};

// The step of a save that failed: each is told to the user in its own words.
enum class SaveStep {
    write,          // writing the data file
    keep_unloaded,  // keeping aside the data file that did not load, before it is replaced
    not_loaded,     // the data are not loaded yet: there is nothing to save
};

struct SaveResult {
    bool saved = false;
    std::string error;     // why the save failed, one line in English for the log
    int system_error = 0;  // the system's error number behind it; 0 when the refusal is our own
    SaveStep step = SaveStep::write;
    // The save went ahead without the backup it was due, for this reason: said once, since a
    // refused save would keep the change from the disk and the user from quitting.
    FileProblem missing_backup;
};

// The whole data set as file bytes: header, seven tables, memo texts.
std::vector<uint8_t> encode_data_file(const Store& store, const Date& saved_at);

// Fills an empty store from file bytes. Every count, offset and text length is checked against the
// bytes first; a file that fails leaves the store cleared.
LoadResult decode_data_file(Store& store, std::span<const uint8_t> bytes);

// Reads the data file into the store (cleared first, so no password when nothing loads).
LoadResult load_data_file(Store& store, const std::filesystem::path& path);

// Writes the data set so that a crash or a full disk leaves either the old file or the new one.
// A plain-text password from an old file is turned into a verifier first.
SaveResult save_data_file(Store& store, const std::filesystem::path& path,
                          const FileCalls& calls = system_file_calls());

}  // namespace pw
