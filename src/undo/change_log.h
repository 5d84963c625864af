#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "undo/change_step.h"

namespace pw {

// The confirmed changes of a data file, oldest first, and how many of them the file holds now:
// the ones after that were undone and can be redone. A new change drops them.
class ChangeLog {
  public:
    static constexpr size_t kMostSteps = 200;

    // A change the file took; the oldest steps go past kMostSteps.
    void record(ChangeStep step);

    bool can_undo() const { return done_ > 0; }
    bool can_redo() const { return done_ < steps_.size(); }
    // The names of the steps an undo or a redo would take back or do again.
    const std::u16string& undo_name() const;
    const std::u16string& redo_name() const;

    // The file before the newest done step, made from `current`, the file after it; the step
    // counts as undone. None, and nothing moves, when `current` is not that file.
    std::optional<std::vector<uint8_t>> undo(std::span<const uint8_t> current);
    // The file after the oldest undone step, made from `current`; it counts as done again.
    std::optional<std::vector<uint8_t>> redo(std::span<const uint8_t> current);

    // What the data file holds when it agrees with the log: the file after the done steps.
    std::optional<Fingerprint> expected_file() const;

    // Whether the log may go on with the data file `file`: it holds the done steps, or one step
    // less or more, as when a run ended between writing the log and writing the data file (the
    // log then follows the file). An empty log goes with any file.
    bool agree_with(const Fingerprint& file);

    const std::deque<ChangeStep>& steps() const { return steps_; }
    size_t done() const { return done_; }
    // A log read back from disk; `done` no more than the steps.
    static ChangeLog restored(std::deque<ChangeStep> steps, size_t done);

  private:
    std::deque<ChangeStep> steps_;
    size_t done_ = 0;
};

}  // namespace pw
