#include "undo/change_step.h"

#include <algorithm>

namespace pw {
namespace {

// The kept runs of one part: the common start and end of the two versions, in whole records, the
// end never overlapping the start in the shorter version.
PartChange change_of_part(int part, std::span<const uint8_t> before,
                          std::span<const uint8_t> after) {
    const size_t record = record_size_of_part(part);
    const size_t shorter = std::min(before.size(), after.size());
    size_t prefix = std::mismatch(before.begin(), before.begin() + shorter, after.begin()).first -
                    before.begin();
    prefix -= prefix % record;
    size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    suffix -= suffix % record;
    return {.part = static_cast<uint8_t>(part),
            .prefix = static_cast<uint32_t>(prefix),
            .suffix = static_cast<uint32_t>(suffix),
            .old_bytes = {before.begin() + prefix, before.end() - suffix},
            .new_bytes = {after.begin() + prefix, after.end() - suffix}};
}

// `current` with the middle of each part the step changed replaced; none when the parts do not
// fit the step or the result is not the file the step names.
std::optional<std::vector<uint8_t>> replace_middles(const ChangeStep& step,
                                                    std::span<const uint8_t> current, bool back) {
    const std::optional<FileParts> cut = cut_into_parts(current);
    if (!cut) return std::nullopt;
    std::vector<uint8_t> result;
    result.reserve(current.size());
    size_t next_change = 0;
    for (int part = 0; part < kFilePartCount; ++part) {
        const std::span<const uint8_t> bytes = cut->parts[static_cast<size_t>(part)];
        if (next_change == step.changes.size() || step.changes[next_change].part != part) {
            result.insert(result.end(), bytes.begin(), bytes.end());
            continue;
        }
        const PartChange& change = step.changes[next_change++];
        const std::vector<uint8_t>& from = back ? change.new_bytes : change.old_bytes;
        const std::vector<uint8_t>& to = back ? change.old_bytes : change.new_bytes;
        // The header goes whole: its counters and day of save may differ from the step's. The
        // other parts are checked as a whole file below.
        if (part != kHeaderPart &&
            bytes.size() != size_t{change.prefix} + from.size() + change.suffix)
            return std::nullopt;
        result.insert(result.end(), bytes.begin(), bytes.begin() + change.prefix);
        result.insert(result.end(), to.begin(), to.end());
        result.insert(result.end(), bytes.end() - change.suffix, bytes.end());
    }
    if (fingerprint_of(result) != (back ? step.before : step.after)) return std::nullopt;
    keep_counters_at_least(result, current);
    return result;
}

}  // namespace

std::optional<ChangeStep> make_step(std::span<const uint8_t> before, std::span<const uint8_t> after,
                                    std::optional<Fingerprint> known_before) {
    const std::optional<FileParts> old_parts = cut_into_parts(before);
    const std::optional<FileParts> new_parts = cut_into_parts(after);
    if (!old_parts || !new_parts) return std::nullopt;
    ChangeStep step{.before = known_before ? *known_before : fingerprint_of(before),
                    .after = fingerprint_of(after)};
    for (int part = 0; part < kFilePartCount; ++part) {
        const auto index = static_cast<size_t>(part);
        if (part == kHeaderPart) {
            step.changes.push_back(
                {.part = kHeaderPart,
                 .old_bytes = {old_parts->parts[index].begin(), old_parts->parts[index].end()},
                 .new_bytes = {new_parts->parts[index].begin(), new_parts->parts[index].end()}});
            continue;
        }
        if (std::ranges::equal(old_parts->parts[index], new_parts->parts[index])) continue;
        step.changes.push_back(
            change_of_part(part, old_parts->parts[index], new_parts->parts[index]));
    }
    return step;
}

std::optional<std::vector<uint8_t>> step_back(const ChangeStep& step,
                                              std::span<const uint8_t> current) {
    return replace_middles(step, current, true);
}

std::optional<std::vector<uint8_t>> step_forward(const ChangeStep& step,
                                                 std::span<const uint8_t> current) {
    return replace_middles(step, current, false);
}

}  // namespace pw
