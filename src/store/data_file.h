#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/date.h"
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

struct SaveResult {
    bool saved = false;
    std::string error;  // why the save failed, one line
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
SaveResult save_data_file(Store& store, const std::filesystem::path& path);

}  // namespace pw
