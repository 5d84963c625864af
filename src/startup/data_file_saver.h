#pragma once

#include "startup/startup.h"
#include "store/data_file.h"
#include "store/device_paths.h"

namespace pw {

// Why the data set is saved: a change the user confirmed, or the end of the run.
enum class SaveCause { change, exit };

// Every save of a run goes through here, so that no save destroys what the user may still need:
// a data file that did not load and could not be kept aside at start is never saved over (each
// save tries to keep it again), and the file as loaded goes to the backups before the run's first
// change is saved. A run that changed nothing makes no backup: ten idle starts would otherwise
// push every useful backup out.
class DataFileSaver {
  public:
    DataFileSaver(DevicePaths paths, const StartupReport& report);

    SaveResult save(Store& store, SaveCause cause);

  private:
    DevicePaths paths_;
    bool unloaded_file_at_risk_;
    bool backup_due_;
};

}  // namespace pw
