#include "startup/undo_history.h"

#include "startup/step_name.h"
#include "store/byte_fields.h"
#include "store/file_layout.h"
#include "store/password.h"
#include "undo/change_log_file.h"

namespace pw {
namespace {

// An old file's password in plain text: a log that held such a file's header would keep the
// password in the clear.
bool holds_plain_password(std::span<const uint8_t> file) {
    if (file.size() < layout::kHeaderSize) return false;
    const std::u16string stored =
        get_text(file, layout::kPasswordCheckOffset, layout::kPasswordCheckUnits);
    return !stored.empty() && !is_password_verifier(stored);
}

}  // namespace

UndoHistory::UndoHistory(std::filesystem::path data_file, std::span<const uint8_t> file,
                         FileCalls calls)
    : path_(data_file += ".undo"), calls_(std::move(calls)) {
    // Only a regular file is read: a pipe put in the log's place does not hold the start.
    const std::optional<FileBytes> bytes = read_whole_file(path_);
    if (!bytes) return;
    std::optional<ChangeLog> read = decode_change_log(bytes->bytes());
    if (read && read->agree_with(fingerprint_of(file))) {
        log_ = std::move(*read);
        return;
    }
    std::filesystem::path old = path_;
    old += ".old";
    calls_.rename(path_.c_str(), old.c_str());
    set_aside_ = true;
}

FileProblem UndoHistory::record(std::span<const uint8_t> before, std::span<const uint8_t> after,
                                const Store& after_store, std::optional<Fingerprint> known_before,
                                std::u16string name) {
    std::optional<ChangeStep> step = make_step(before, after, known_before);
    if (!step || holds_plain_password(before)) {
        // No step goes back to a file not laid out as ours, nor to one whose password is plain.
        log_ = ChangeLog{};
        return write_log();
    }
    if (step->before == step->after) return {};
    step->name = name.empty() ? step_name(*step, after_store) : std::move(name);
    log_.record(std::move(*step));
    return write_log();
}

std::optional<std::vector<uint8_t>> UndoHistory::undo(std::span<const uint8_t> current) {
    return take_step(current, &ChangeLog::undo, &ChangeLog::redo);
}

std::optional<std::vector<uint8_t>> UndoHistory::redo(std::span<const uint8_t> current) {
    return take_step(current, &ChangeLog::redo, &ChangeLog::undo);
}

// The log moves only when the disk can say so: else it moves back from the file it gave.
std::optional<std::vector<uint8_t>> UndoHistory::take_step(std::span<const uint8_t> current,
                                                           Move there, Move back) {
    std::optional<std::vector<uint8_t>> file = (log_.*there)(current);
    if (file && write_log()) {
        (log_.*back)(*file);
        return std::nullopt;
    }
    return file;
}

FileProblem UndoHistory::write_log() {
    return write_file_atomically(path_, encode_change_log(log_), calls_);
}

}  // namespace pw
