#include "startup/data_file_saver.h"

#include <cerrno>
#include <exception>
#include <new>

#include "store/file_keeping.h"

namespace pw {
namespace {

// A save not attempted because `step` failed; the log says so before the system's words.
SaveResult refusal(SaveStep step, const std::string& why, FileProblem problem) {
    return {false, why + problem.detail, problem.system_error, step};
}

}  // namespace

DataFileSaver::DataFileSaver(DevicePaths paths, const StartupReport& report, FileCalls calls)
    : paths_(std::move(paths)),
      calls_(std::move(calls)),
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
        SaveResult kept;
        if (std::optional<SaveResult> refused = keep_what_may_be_needed(kept)) return *refused;
        SaveResult result = save_data_file(store, paths_.data_file, calls_);
        result.missing_backup = std::move(kept.missing_backup);
        if (result.saved) unsaved_changes_ = false;
        return result;
    } catch (const std::bad_alloc& failure) {
        return {false, failure.what(), ENOMEM};
    } catch (const std::exception& failure) {
        return {false, failure.what()};
    }
}

std::optional<SaveResult> DataFileSaver::keep_what_may_be_needed(SaveResult& result) {
    if (unloaded_file_at_risk_) {
        if (FileProblem problem = keep_damaged_file(paths_, calls_)) {
            return refusal(SaveStep::keep_unloaded,
                           "the data file that did not load is not saved over until it is kept "
                           "aside: ",
                           std::move(problem));
        }
        unloaded_file_at_risk_ = false;
    }
    if (backup_due_ && changed_) {
        result.missing_backup = back_up_data_file(paths_, local_now(), calls_);
        backup_due_ = false;
    }
    return std::nullopt;
}

}  // namespace pw
