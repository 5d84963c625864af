#include "undo/change_step.h"

#include <algorithm>
#include <cstring>

namespace pw {
namespace {

// Records are compared a block at a time with memcmp, and record by record, each without its
// informational field, only inside a block that differs: a change in the middle of the largest
// journal is found at memory speed, and so is one in a journal whose stamps were all renewed.
constexpr size_t kCompareBlock = 4096;

// How many records `a` and `b` share at their start (`from_end`: at their end), at most `limit`.
size_t common_records(std::span<const uint8_t> a, std::span<const uint8_t> b, size_t limit,
                      const RecordShape& shape, bool from_end) {
    const size_t block = std::max<size_t>(1, kCompareBlock / shape.size);
    // The first byte of the `count` records that start at record `index` (from the end: end).
    const auto at = [&](std::span<const uint8_t> bytes, size_t index, size_t count) {
        return from_end ? bytes.data() + bytes.size() - (index + count) * shape.size
                        : bytes.data() + index * shape.size;
    };
    size_t shared = 0;
    while (shared < limit) {
        const size_t count = std::min(block, limit - shared);
        if (std::memcmp(at(a, shared, count), at(b, shared, count), count * shape.size) == 0) {
            shared += count;
            continue;
        }
        for (const size_t end = shared + count; shared < end; ++shared)
            if (!same_record(at(a, shared, 1), at(b, shared, 1), shape)) return shared;
    }
    return shared;
}

// The kept runs of one part: the common start and end of the two versions, in whole records, the
// end never overlapping the start in the shorter version. Both middles are empty when the part
// did not change.
PartChange change_of_part(int part, std::span<const uint8_t> before,
                          std::span<const uint8_t> after) {
    const RecordShape shape = record_shape_of_part(part);
    const size_t shorter = std::min(before.size(), after.size()) / shape.size;
    const size_t prefix_records = common_records(before, after, shorter, shape, false);
    const size_t prefix = prefix_records * shape.size;
    const size_t suffix =
        common_records(before, after, shorter - prefix_records, shape, true) * shape.size;
    return {.part = static_cast<uint8_t>(part),
            .prefix = static_cast<uint32_t>(prefix),
            .suffix = static_cast<uint32_t>(suffix),
            .old_bytes = {before.begin() + prefix, before.end() - suffix},
            .new_bytes = {after.begin() + prefix, after.end() - suffix}};
}

// A table's middle that kept its length is cut further into the runs of records that differ: a
// sale changed again changes its own record and the realised profit of later sales, and the
// records between them need not be kept twice.
void add_changes_of_part(std::vector<PartChange>& changes, int part,
                         std::span<const uint8_t> before, std::span<const uint8_t> after) {
    PartChange middle = change_of_part(part, before, after);
    if (middle.old_bytes.empty() && middle.new_bytes.empty()) return;
    if (part == kTailPart || middle.old_bytes.size() != middle.new_bytes.size()) {
        changes.push_back(std::move(middle));
        return;
    }
    const RecordShape shape = record_shape_of_part(part);
    const size_t record = shape.size;
    const std::span<const uint8_t> old_bytes(middle.old_bytes), new_bytes(middle.new_bytes);
    const auto differs = [&](size_t at) {
        return !same_record(old_bytes.data() + at, new_bytes.data() + at, shape);
    };
    for (size_t start = 0; start < old_bytes.size();) {
        size_t end = start;
        while (end < old_bytes.size() && differs(end)) end += record;
        changes.push_back(
            {.part = static_cast<uint8_t>(part),
             .prefix = static_cast<uint32_t>(middle.prefix + start),
             .suffix = static_cast<uint32_t>(before.size() - middle.prefix - end),
             .old_bytes = {old_bytes.begin() + start, old_bytes.begin() + end},
             .new_bytes = {new_bytes.begin() + start, new_bytes.begin() + end}});
        start = end;
        while (start < old_bytes.size() && !differs(start)) start += record;
    }
}

// One part of `current` with the step's changes of it made, each on the part as the ones before
// it left it; false when they do not fit.
bool replace_runs(std::vector<uint8_t>& result, std::span<const uint8_t> bytes,
                  std::span<const PartChange> changes, bool back) {
    size_t copied = 0;
    for (const PartChange& change : changes) {
        const std::vector<uint8_t>& from = back ? change.new_bytes : change.old_bytes;
        const std::vector<uint8_t>& to = back ? change.old_bytes : change.new_bytes;
        if (change.prefix < copied ||
            bytes.size() != size_t{change.prefix} + from.size() + change.suffix)
            return false;
        result.insert(result.end(), bytes.begin() + copied, bytes.begin() + change.prefix);
        result.insert(result.end(), to.begin(), to.end());
        copied = change.prefix + from.size();
    }
    result.insert(result.end(), bytes.begin() + copied, bytes.end());
    return true;
}

// `current` with the runs the step changed replaced; none when the parts do not fit the step or
// the result is not the file the step names.
std::optional<std::vector<uint8_t>> replace_middles(const ChangeStep& step,
                                                    std::span<const uint8_t> current, bool back) {
    const std::optional<FileParts> cut = cut_into_parts(current);
    if (!cut) return std::nullopt;
    std::vector<uint8_t> result;
    result.reserve(current.size());
    auto change = step.changes.begin();
    for (int part = 0; part < kFilePartCount; ++part) {
        const std::span<const uint8_t> bytes = cut->parts[static_cast<size_t>(part)];
        const auto first = change;
        while (change != step.changes.end() && change->part == part) ++change;
        if (part == kHeaderPart && first != change) {
            // The header goes whole: its counters and day of save may differ from the step's.
            const std::vector<uint8_t>& to = back ? first->old_bytes : first->new_bytes;
            result.insert(result.end(), to.begin(), to.end());
        } else if (!replace_runs(result, bytes, std::span(first, change), back)) {
            return std::nullopt;
        }
    }
    if (change != step.changes.end() || !cut_into_parts(result) ||
        fingerprint_of(result) != (back ? step.before : step.after))
        return std::nullopt;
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
        add_changes_of_part(step.changes, part, old_parts->parts[index], new_parts->parts[index]);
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
