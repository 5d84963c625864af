#pragma once

#include <filesystem>
#include <string>

namespace pw {

// One writer per data folder: an exclusive advisory lock on the folder itself, held while this
// object lives. The program and `pursewell-data init` take it before the data file is read, so two
// runs never load, change and save the same data behind each other's back. The folder's directory
// is what is locked, so every spelling of its path (a trailing slash, a symbolic link) meets the
// same lock, and no file in it can be deleted from under the lock.
class FolderLock {
  public:
    enum class State {
        held,    // this run is the folder's one writer
        busy,    // another run holds the folder
        failed,  // the folder could not be made, opened or locked; `reason` says why
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    const std::string& reason() const { return reason_; }
    int error() const { return error_; }  // the system's error number when `failed`

  private:
    void fail(const std::string& what, int error);

    int descriptor_ = -1;
    State state_ = State::failed;
    std::string reason_;
    int error_ = 0;
};

}  // namespace pw
