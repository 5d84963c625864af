/*
 * Keeps one history with a cursor: the steps before done_ are in the file, those from done_ on can
 * be redone. Recording cuts the history at the cursor, undo and redo move it by one only after the
 * step's bytes could be rebuilt, and agree_with shifts it to match a file's fingerprint.
 */
#include "undo/change_log.h"

#include <algorithm>

namespace pw {

void ChangeLog::record(ChangeStep step) {
    // With five steps and done_ at 3, the last two go and the new one makes four, with done_ at 4.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back(std::move(step));
    if (steps_.size() > kMostSteps) steps_.pop_front();
    done_ = steps_.size();
}

const std::u16string& ChangeLog::undo_name() const {
    // The empty name must outlive the call because a reference to it is returned.
    static const std::u16string none;
    return can_undo() ? steps_[done_ - 1].name : none;
}

const std::u16string& ChangeLog::redo_name() const {
    static const std::u16string none;
    return can_redo() ? steps_[done_].name : none;
}

std::optional<std::vector<uint8_t>> ChangeLog::undo(std::span<const uint8_t> current) {
    if (!can_undo()) return std::nullopt;
    std::optional<std::vector<uint8_t>> before = step_back(steps_[done_ - 1], current);
    if (before) --done_;
    return before;
}

std::optional<std::vector<uint8_t>> ChangeLog::redo(std::span<const uint8_t> current) {
    if (!can_redo()) return std::nullopt;
    std::optional<std::vector<uint8_t>> after = step_forward(steps_[done_], current);
    if (after) ++done_;
    return after;
}

std::optional<Fingerprint> ChangeLog::expected_file() const {
    if (done_ > 0) return steps_[done_ - 1].after;
    if (!steps_.empty()) return steps_.front().before;
    return std::nullopt;
}

bool ChangeLog::agree_with(const Fingerprint& file) {
    if (steps_.empty() || expected_file() == file) return true;
    // With done_ at 2, a file matching steps_[1].before moves it to 1, and one matching
    // steps_[2].after moves it to 3.
    if (can_undo() && steps_[done_ - 1].before == file) {
        --done_;
        return true;
    }
    if (can_redo() && steps_[done_].after == file) {
        ++done_;
        return true;
    }
    return false;
}

ChangeLog ChangeLog::restored(std::deque<ChangeStep> steps, size_t done) {
    ChangeLog log;
    log.steps_ = std::move(steps);
    log.done_ = std::min(done, log.steps_.size());
    return log;
}

}  // namespace pw
