#pragma once

#include <filesystem>
#include <ostream>

#include "startup/data_file_saver.h"
#include "startup/startup.h"
#include "store/device_paths.h"
#include "store/folder_lock.h"
#include "store/store.h"

namespace pw {

// Whether the start-up price file's messages are told: not by a command that imports a price file
// of its own, whose success they would only cloud.
enum class StartupPriceMessages { told, left_out };

// A data folder opened as the program opens it: its lock taken, the data file loaded or the
// defaults built, "My Documents/Price.txt" imported. Start-up messages go to `err`, as the window
// would show them. The lock is held until this object ends.
class StartedDataFolder {
  public:
    StartedDataFolder(const std::filesystem::path& root, std::ostream& err,
                      StartupPriceMessages price_messages = StartupPriceMessages::told,
                      UnloadedDataFile unloaded = UnloadedDataFile::keep_aside);

    // False when another run holds the folder or its lock failed (nothing was read), or when a
    // data file that does not load was refused (nothing was changed).
    bool started() const { return lock_.state() == FolderLock::State::held && !report_.refused; }
    // This start kept a data file that did not load aside and goes on with the defaults.
    bool replaced_unloaded_file() const { return report_.kept_aside; }
    Store& store() { return store_; }
    const DevicePaths& paths() const { return paths_; }

    // The saver of the folder's data file, with its undo log, as the program's run has it.
    DataFileSaver saver() { return DataFileSaver(paths_, report_, store_); }

    // Saves the data file as the program does when it ends; says why on `err` when it cannot.
    bool save(std::ostream& out, std::ostream& err);

  private:
    FolderLock lock_;
    DevicePaths paths_;
    Store store_;
    StartupReport report_;
};

}  // namespace pw
