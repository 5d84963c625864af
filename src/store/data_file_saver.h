#pragma once

#include "store/data_file.h"
#include "store/device_paths.h"
#include "store/startup.h"

namespace pw {

// Every save of a run goes through here, so that no save destroys what the user may still need:
// a data file that did not load and could not be kept aside at start is never saved over (each
// save tries to keep it again), and the file as loaded goes to the backups before the first save.
class DataFileSaver {
  public:
    DataFileSaver(DevicePaths paths, const StartupReport& report);

    SaveResult save(Store& store);

  private:
    DevicePaths paths_;
    bool unloaded_file_at_risk_;
    bool backup_due_;
};

}  // namespace pw
