/*
 * Makes the folder if needed, opens it and takes a non-blocking exclusive flock on that
 * descriptor, all within the constructor. The outcome is left in the state, reason and error for
 * the caller to read. The descriptor stays open only when the lock is held.
 */
#include "store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pw {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        fail("cannot make " + folder.string(), error.value());
        return;
    }
    // Close-on-exec: a program started from here must not inherit the folder.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        fail("cannot open " + folder.string(), errno);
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
    // Closing may overwrite errno, so the lock's own error is saved first.
    const int lock_error = errno;
    ::close(descriptor_);
    // Keeps the destructor from closing a number that may by then belong to another open file.
    descriptor_ = -1;
    if (lock_error == EWOULDBLOCK) {
        state_ = State::busy;
        reason_ = folder.string() + " is in use by another Pursewell";
    } else {
        fail("cannot lock " + folder.string(), lock_error);
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the lock.
    if (descriptor_ >= 0) ::close(descriptor_);
}

void FolderLock::fail(const std::string& what, int error) {
    state_ = State::failed;
    error_ = error;
    reason_ = what + ": " + std::strerror(error);
}

}  // namespace pw
