#pragma once

#include <optional>

#include "startup/startup.h"
#include "store/data_file.h"
#include "store/device_paths.h"

namespace pw {

// Why the data set is saved: a change the user confirmed, or the end of the run.
enum class SaveCause { change, exit };

// Every save of a run goes through here, so that no save destroys what the user may still need:
// a data file that did not load and could not be kept aside at start is never saved over (each
// save tries to keep it again), and the file as loaded goes to the backups before the first save
// that follows a change. A run that changed nothing makes no backup: ten idle starts would
// otherwise push every useful backup out. A backup that cannot be made is not tried again: that
// save goes ahead and says why.
class DataFileSaver {
  public:
    // `calls` are the system calls every save makes, so that tests can make them fail.
    DataFileSaver(DevicePaths paths, const StartupReport& report,
                  FileCalls calls = system_file_calls());

    SaveResult save(Store& store, SaveCause cause);

    // A change was confirmed and no save has held it since.
    bool has_unsaved_changes() const { return unsaved_changes_; }

  private:
    // Keeps aside the unloaded file (the refusal of the save when it fails) and backs up the
    // loaded one when due (its problem goes into `result`).
    std::optional<SaveResult> keep_what_may_be_needed(SaveResult& result);

    DevicePaths paths_;
    FileCalls calls_;
    bool unloaded_file_at_risk_;
    bool backup_due_;
    // The run changed the data as loaded: a change was confirmed, or defaults replaced a file
    // that loaded without accounts.
    bool changed_;
    bool unsaved_changes_ = false;
};

}  // namespace pw
