#include "store/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace pw {
namespace {

std::string failure(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

bool write_all(int descriptor, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// A rename is only durable once the folder that holds the name is flushed.
bool sync_folder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

}  // namespace

std::string write_file_atomically(const std::filesystem::path& path,
                                  std::span<const uint8_t> bytes) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot create " + folder.string() + ": " + error.message();

    std::filesystem::path temporary = path;
    temporary += ".new";
    // The user's money records: readable by the user only.
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return failure("cannot create", temporary);
    std::string problem;
    if (!write_all(descriptor, bytes)) {
        problem = failure("cannot write", temporary);
    } else if (::fsync(descriptor) != 0) {
        problem = failure("cannot flush", temporary);
    }
    if (::close(descriptor) != 0 && problem.empty()) problem = failure("cannot close", temporary);
    if (problem.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        problem = failure("cannot replace", path);
    }
    if (!problem.empty()) {
        ::unlink(temporary.c_str());
        return problem;
    }
    if (!sync_folder(folder)) return failure("cannot flush", folder);
    return {};
}

bool read_whole_file(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat status {};
    bool read_all = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    bytes.clear();
    if (read_all) bytes.resize(static_cast<size_t>(status.st_size));
    size_t done = 0;
    while (read_all && done < bytes.size()) {
        const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0)
            read_all = false;
        else
            done += static_cast<size_t>(got);
    }
    ::close(descriptor);
    return read_all;
}

}  // namespace pw
