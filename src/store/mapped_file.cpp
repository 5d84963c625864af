#include "store/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace pw {

std::optional<MappedFile> MappedFile::open(const std::filesystem::path& path, uint64_t largest) {
    // Non-blocking: a pipe put in the file's place must not stall the reader; it is refused below.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    const bool usable = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                        static_cast<uint64_t>(status.st_size) <= largest;
    const auto size = usable ? static_cast<size_t>(status.st_size) : 0;
    // Populated at once: the loader reads every page, and one call costs less than a fault a
    // page. An empty file has nothing to map.
    void* data = usable && size > 0
                     ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0)
                     : nullptr;
    const int map_error = errno;
    ::close(descriptor);
    // No room for the mapping is the lack of memory a read into a buffer would meet.
    if (data == MAP_FAILED && map_error == ENOMEM) throw std::bad_alloc();
    if (!usable || data == MAP_FAILED) return std::nullopt;
    return MappedFile(static_cast<const uint8_t*>(data), size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept : data_(other.data_), size_(other.size_) {
    other.data_ = nullptr;
    other.size_ = 0;
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<uint8_t*>(data_), size_);
}

}  // namespace pw
