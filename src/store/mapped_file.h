#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace pw {

// A whole regular file mapped read-only instead of copied: the loader reads the page cache itself,
// with no buffer to fill page by page. The file must not shrink while it is mapped; the program
// only ever replaces its data file by renaming a new one over it, which leaves a mapping intact.
class MappedFile {
  public:
    // None when the file cannot be opened or mapped, is no regular file, or is larger than
    // `largest` bytes; std::bad_alloc when there is no room to map it.
    static std::optional<MappedFile> open(const std::filesystem::path& path, uint64_t largest);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&&) = delete;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const uint8_t> bytes() const { return {data_, size_}; }

  private:
    MappedFile(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    const uint8_t* data_;
    size_t size_;
};

}  // namespace pw
