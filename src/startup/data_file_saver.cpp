#include "startup/data_file_saver.h"

#include <exception>

#include "store/file_keeping.h"

namespace pw {

DataFileSaver::DataFileSaver(DevicePaths paths, const StartupReport& report)
    : paths_(std::move(paths)),
      unloaded_file_at_risk_(!report.unloaded_file_kept),
      backup_due_(report.load.outcome == LoadOutcome::loaded),
      changed_(report.built_defaults) {}

SaveResult DataFileSaver::save(Store& store, SaveCause cause) {
    if (cause == SaveCause::change) {
        changed_ = true;
        unsaved_changes_ = true;
    }
    // A save is called from the window's event handlers: nothing may escape from it.
    try {
        if (std::string problem = keep_what_may_be_needed(); !problem.empty())
            return {false, std::move(problem)};
        SaveResult result = save_data_file(store, paths_.data_file);
        if (result.saved) unsaved_changes_ = false;
        return result;
    } catch (const std::exception& failure) {
        return {false, failure.what()};
    }
}

std::string DataFileSaver::keep_what_may_be_needed() {
    if (unloaded_file_at_risk_) {
        if (std::string problem = keep_damaged_file(paths_); !problem.empty()) {
            return "the data file that did not load is not saved over until it is kept aside: " +
                   problem;
        }
        unloaded_file_at_risk_ = false;
    }
    if (backup_due_ && changed_) {
        if (std::string problem = back_up_data_file(paths_, local_now()); !problem.empty())
            return "no backup of the data file could be made: " + problem;
        backup_due_ = false;
    }
    return {};
}

}  // namespace pw
