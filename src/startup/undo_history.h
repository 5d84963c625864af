#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "store/atomic_file.h"
#include "store/store.h"
#include "undo/change_log.h"

namespace pw {

// The undo log of one data file, kept beside it as "<data file>.undo". Every change, undo and
// redo writes the log before the data file, so that a run ended between the two writes leaves
// them one step apart, which the next start mends.
class UndoHistory {
  public:
    // Reads the log beside `data_file` and checks it against `file`, the data file's bytes as they
    // are on disk. A log that does not read, or is another file's, is set aside as
    // "<data file>.undo.old" and the history starts empty.
    UndoHistory(std::filesystem::path data_file, std::span<const uint8_t> file,
                FileCalls calls = system_file_calls());

    // The log found was set aside (said once, at start).
    bool set_aside() const { return set_aside_; }

    // A confirmed change from `before` to `after`, the files on disk, named from `after_store`;
    // a save that changed no record (only the day of save) is none. Why the log could not be
    // written, if it could not: this run keeps the step, and the next write of the log carries
    // it.
    // `known_before` is the fingerprint of `before` when the caller knows it; `name`, when not
    // empty, names the step instead of its records ("导入 支付宝账单 123条").
    FileProblem record(std::span<const uint8_t> before, std::span<const uint8_t> after,
                       const Store& after_store,
                       std::optional<Fingerprint> known_before = std::nullopt,
                       std::u16string name = {});

    // The file before the newest done step, made from `current`, the data file on disk; the log
    // on disk already says it is undone. None when there is nothing to undo, `current` is not
    // the log's file, or the log could not be written.
    std::optional<std::vector<uint8_t>> undo(std::span<const uint8_t> current);
    // The file after the oldest undone step, likewise.
    std::optional<std::vector<uint8_t>> redo(std::span<const uint8_t> current);

    const ChangeLog& log() const { return log_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    using Move = std::optional<std::vector<uint8_t>> (ChangeLog::*)(std::span<const uint8_t>);
    std::optional<std::vector<uint8_t>> take_step(std::span<const uint8_t> current, Move there,
                                                  Move back);
    FileProblem write_log();

    std::filesystem::path path_;
    FileCalls calls_;
    ChangeLog log_;
    bool set_aside_ = false;
};

}  // namespace pw
