/*
 * Puts each save, undo and redo of a run through write(), which first keeps what the new file
 * would destroy and then replaces the data file atomically. on_disk_ is the file the next step
 * starts from, and it moves on only after a successful write. A save records its step in the log
 * before writing. Undo and redo move the log first and move it back if the file cannot be
 * replaced.
 */
#include "startup/data_file_saver.h"

#include <cerrno>
#include <exception>
#include <new>

#include "store/file_keeping.h"
#include "store/file_layout.h"
#include "store/mapped_file.h"
#include "store/password.h"

namespace pw {
namespace {

// A save not attempted because `step` failed; the log says so before the system's words.
SaveResult refusal(SaveStep step, const std::string& why, FileProblem problem) {
    return {false, why + problem.detail, problem.system_error, step};
}

// The data file as it is: empty when there is none, or none that is a file of ours in size.
std::vector<uint8_t> file_on_disk(const std::filesystem::path& path) {
    try {
        const std::optional<MappedFile> file = MappedFile::open(path, layout::kLargestFileSize);
        if (!file) return {};
        return {file->bytes().begin(), file->bytes().end()};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace

// Members are initialised in the order the class declares them, and history_ reads paths_,
// on_disk_ and calls_, so it has to stay last. When no file was loaded, on_disk_ is the encoded
// store of the start, though the disk does not hold it yet. Built defaults count as a change, so
// that even an exit save backs up a loaded file they replace.
DataFileSaver::DataFileSaver(DevicePaths paths, const StartupReport& report, const Store& started,
                             FileCalls calls)
    : paths_(std::move(paths)),
      calls_(std::move(calls)),
      unloaded_file_at_risk_(!report.unloaded_file_kept),
      backup_due_(report.load.outcome == LoadOutcome::loaded),
      changed_(report.built_defaults),
      on_disk_(report.load.outcome == LoadOutcome::loaded ? file_on_disk(paths_.data_file)
                                                          : encode_data_file(started, local_now())),
      history_(paths_.data_file, on_disk_, calls_) {}

SaveResult DataFileSaver::save(Store& store, SaveCause cause, std::u16string step_name) {
    // Set before anything can fail, so a change whose save fails still counts as unsaved. An exit
    // save sets neither flag but clears unsaved_changes_ when it succeeds.
    if (cause == SaveCause::change) {
        changed_ = true;
        unsaved_changes_ = true;
    }
    // A save is called from the window's event handlers: nothing may escape from it.
    try {
        // Has to come before the encoding, or the bytes written would miss what it does to the
        // store.
        upgrade_plain_password(store);
        std::vector<uint8_t> bytes = encode_data_file(store, local_now());
        // A log that cannot be written is no reason to keep a change from the disk.
        history_.record(on_disk_, bytes, store, on_disk_fingerprint_, std::move(step_name));
        SaveResult result = write(bytes);
        if (result.saved) {
            unsaved_changes_ = false;
            // After a failed write on_disk_ keeps the old bytes, so the next step is recorded from
            // the file that is really there.
            on_disk_ = std::move(bytes);
            on_disk_fingerprint_ = history_.log().expected_file();
        }
        return result;
    } catch (const std::bad_alloc& failure) {
        return {false, failure.what(), ENOMEM};
    } catch (const std::exception& failure) {
        return {false, failure.what()};
    }
}

std::optional<std::u16string> DataFileSaver::undo(Store& store) {
    return take_step(store, Direction::back);
}

std::optional<std::u16string> DataFileSaver::redo(Store& store) {
    return take_step(store, Direction::forth);
}

std::optional<std::u16string> DataFileSaver::take_step(Store& store, Direction direction) {
    const bool back = direction == Direction::back;
    try {
        std::optional<std::vector<uint8_t>> file =
            back ? history_.undo(on_disk_) : history_.redo(on_disk_);
        if (!file) return std::nullopt;
        // The bytes are moved from only on success, so after a failure they are still whole for
        // stepping the log back.
        if (!replace_file(store, *file)) {
            // The log goes back to the file that stayed.
            back ? history_.redo(*file) : history_.undo(*file);
            return std::nullopt;
        }
        // The step just taken back is now the next one to redo, so the log gives its name as
        // redo_name(); after a redo it is the next one to undo.
        return back ? history_.log().redo_name() : history_.log().undo_name();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool DataFileSaver::replace_file(Store& store, std::vector<uint8_t>& bytes) {
    // An undo or redo may be the first change of a run, and the loaded file must then be backed up
    // too.
    changed_ = true;
    if (!write(bytes).saved) return false;
    on_disk_ = std::move(bytes);
    on_disk_fingerprint_ = history_.log().expected_file();
    // The store is emptied only once the file is written, so a failed write leaves it as it was.
    // Decoding reads on_disk_, because bytes has been moved from.
    clear_store(store);
    decode_data_file(store, on_disk_);
    return true;
}

SaveResult DataFileSaver::write(std::span<const uint8_t> bytes) {
    SaveResult kept;
    if (std::optional<SaveResult> refused = keep_what_may_be_needed(kept)) return *refused;
    FileProblem problem = write_file_atomically(paths_.data_file, bytes, calls_);
    SaveResult result{!problem, std::move(problem.detail), problem.system_error};
    // Carried over even when the write failed, so the caller still learns of the missing backup.
    result.missing_backup = std::move(kept.missing_backup);
    return result;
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
    // An idle run's save leaves the backup due, so a later change in the same run still gets it.
    // It is made here because the write that follows replaces the loaded file.
    if (backup_due_ && changed_) {
        result.missing_backup = back_up_data_file(paths_, local_now(), calls_);
        backup_due_ = false;
    }
    return std::nullopt;
}

}  // namespace pw
