#pragma once

#include <optional>

#include "startup/startup.h"
#include "startup/undo_history.h"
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
    // `started` is the store as the start left it: the book the first change is a step from
    // when no data file was loaded. `calls` are the system calls every save makes, so that tests
    // can make them fail.
    DataFileSaver(DevicePaths paths, const StartupReport& report, const Store& started,
                  FileCalls calls = system_file_calls());

    // `step_name`, when not empty, names the change's undo step instead of the records it touched.
    SaveResult save(Store& store, SaveCause cause, std::u16string step_name = {});

    // Takes back the newest change still done, or does again the oldest one undone: the data file
    // becomes the file before (after) it, id counters aside, and `store` is read from it anew,
    // so that every record of it is a new one. The name of the step, or none when there is no
    // step, the file is not the log's, or the log or the file could not be written (nothing
    // changed then).
    std::optional<std::u16string> undo(Store& store);
    std::optional<std::u16string> redo(Store& store);

    const UndoHistory& history() const { return history_; }

    // A change was confirmed and no save has held it since.
    bool has_unsaved_changes() const { return unsaved_changes_; }

  private:
    // Keeps aside the unloaded file (the refusal of the save when it fails) and backs up the
    // loaded one when due (its problem goes into `result`).
    std::optional<SaveResult> keep_what_may_be_needed(SaveResult& result);
    enum class Direction { back, forth };
    std::optional<std::u16string> take_step(Store& store, Direction direction);
    // Writes the bytes over the data file, once what may be needed is kept.
    SaveResult write(std::span<const uint8_t> bytes);
    // Puts the file `bytes` in place of the data file and reads the store from it; `history_`
    // already says so. Whether it did; the bytes are taken only when it did.
    bool replace_file(Store& store, std::vector<uint8_t>& bytes);

    DevicePaths paths_;
    FileCalls calls_;
    bool unloaded_file_at_risk_;
    bool backup_due_;
    // The run changed the data as loaded: a change was confirmed, or defaults replaced a file
    // that loaded without accounts.
    bool changed_;
    bool unsaved_changes_ = false;
    // The data file as it is on disk: what the next change is a step from.
    std::vector<uint8_t> on_disk_;
    // Its fingerprint as the log holds it after the last save, undo or redo, so that the next
    // step need not hash the file again; none before the first.
    std::optional<Fingerprint> on_disk_fingerprint_;
    UndoHistory history_;
};

}  // namespace pw
