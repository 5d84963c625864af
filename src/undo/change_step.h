#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "undo/file_parts.h"

namespace pw {

// Where a change touched one part of the data file: it kept `prefix` bytes at the start and
// `suffix` bytes at the end of the part, and put `new_bytes` in place of `old_bytes` between them.
// In a table the kept runs are whole records.
struct PartChange {
    uint8_t part = 0;
    uint32_t prefix = 0;
    uint32_t suffix = 0;
    std::vector<uint8_t> old_bytes;
    std::vector<uint8_t> new_bytes;

    friend bool operator==(const PartChange&, const PartChange&) = default;
};

// One confirmed change as the data file saw it, enough to go back from the file after it to the
// file before it and forth again, byte for byte (id counters aside: they never go back).
struct ChangeStep {
    std::u16string name;
    Fingerprint before{};
    Fingerprint after{};
    std::vector<PartChange> changes;  // the header is always among them, whole

    friend bool operator==(const ChangeStep&, const ChangeStep&) = default;
};

// The step from `before` to `after`; none when either file is not laid out as our saver writes it.
// `known_before` is the fingerprint of `before` when the caller has it already: a file at the
// format's limit takes milliseconds to hash.
std::optional<ChangeStep> make_step(std::span<const uint8_t> before, std::span<const uint8_t> after,
                                    std::optional<Fingerprint> known_before = std::nullopt);

// The file before the step, made from `current`, the file after it (or the same file with higher
// id counters or another day of save); its id counters stay those of `current` where higher.
// None when `current` is not the file after the step.
std::optional<std::vector<uint8_t>> step_back(const ChangeStep& step,
                                              std::span<const uint8_t> current);

// The file after the step, made from `current`, the file before it (with the same allowance).
std::optional<std::vector<uint8_t>> step_forward(const ChangeStep& step,
                                                 std::span<const uint8_t> current);

}  // namespace pw
