#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace pw {

// Writes the bytes to a new file beside `path`, checks every write, flushes it to the disk and
// renames it over `path`: readers see the old file or the new one, never a half-written one.
// The folder is created when missing. Returns an empty text, or why it failed.
std::string write_file_atomically(const std::filesystem::path& path,
                                  std::span<const uint8_t> bytes);

// The whole file; false when it cannot be opened or read.
bool read_whole_file(const std::filesystem::path& path, std::vector<uint8_t>& bytes);

}  // namespace pw
