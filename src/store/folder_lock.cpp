#include "store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/device_paths.h"

namespace pw {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path lock_file = device_paths(folder).lock_file;
    // Close-on-exec: a program started from here must not inherit the folder.
    descriptor_ = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        reason_ = "cannot open " + lock_file.string() + ": " + std::strerror(errno);
        return;
    }
    int locked;
    do {
        locked = ::flock(descriptor_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        state_ = State::held;
        return;
    }
    const int lock_error = errno;
    state_ = lock_error == EWOULDBLOCK ? State::busy : State::failed;
    reason_ = state_ == State::busy
                  ? folder.string() + " is in use by another Pursewell"
                  : "cannot lock " + lock_file.string() + ": " + std::strerror(lock_error);
    ::close(descriptor_);
    descriptor_ = -1;
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the lock; the file stays for the next run.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace pw
