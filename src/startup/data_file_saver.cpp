#include "startup/data_file_saver.h"

#include "store/file_keeping.h"

namespace pw {

DataFileSaver::DataFileSaver(DevicePaths paths, const StartupReport& report)
    : paths_(std::move(paths)),
      unloaded_file_at_risk_(!report.unloaded_file_kept),
      backup_due_(report.load.outcome == LoadOutcome::loaded) {}

SaveResult DataFileSaver::save(Store& store, SaveCause cause) {
    if (unloaded_file_at_risk_) {
        if (std::string problem = keep_damaged_file(paths_); !problem.empty()) {
            return {false,
                    "the data file that did not load is not saved over until it is kept "
                    "aside: " +
                        problem};
        }
        unloaded_file_at_risk_ = false;
    }
    if (backup_due_ && cause == SaveCause::change) {
        if (std::string problem = back_up_data_file(paths_, local_now()); !problem.empty())
            return {false, "no backup of the data file could be made: " + problem};
        backup_due_ = false;
    }
    return save_data_file(store, paths_.data_file);
}

}  // namespace pw
