#pragma once

#include <filesystem>
#include <string>

namespace pw {

// One writer per data folder: an exclusive advisory lock on the folder's lock file, held while
// this object lives. The program and `pursewell-data init` take it before the data file is read,
// so two runs never load, change and save the same data behind each other's back.
class FolderLock {
  public:
    enum class State {
        held,    // this run is the folder's one writer
        busy,    // another run holds the folder
        failed,  // the lock file could not be made or locked; `reason` says why
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    const std::string& reason() const { return reason_; }

  private:
    int descriptor_ = -1;
    State state_ = State::failed;
    std::string reason_;
};

}  // namespace pw
