/*
 * Gives a test a scratch folder that lives as long as its TempFolder object, with helpers that
 * read and write whole files as bytes.
 */
#include "testing/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pw::testing {

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pursewell-test-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the six X characters in place, so pattern holds
    // the real path only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code given, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void write_bytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    write_bytes(path, std::string(bytes.begin(), bytes.end()));
}

std::vector<uint8_t> read_bytes(const std::filesystem::path& path) {
    // A file that cannot be opened reads as no bytes.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace pw::testing
