#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "store/atomic_file.h"

namespace pw {

// The lines of a UTF-8 text file the user may edit, each without its line break (LF or CR LF);
// none when there is no such regular file of at most `largest` bytes.
std::vector<std::u16string> read_text_lines(const std::filesystem::path& path, uint64_t largest);

// A field of such a line: the text without tabs and line breaks, and without padding.
std::u16string line_field(std::u16string_view text);

// Writes the UTF-8 text in one step, as the data file is written.
FileProblem write_text_file(const std::filesystem::path& path, std::string_view text);

}  // namespace pw
