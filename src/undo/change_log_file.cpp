/*
 * Turns a ChangeLog into bytes and back. Writing nests: each step is encoded on its own and stored
 * behind its length, and a hash of the whole closes the file. Reading checks that hash first, then
 * takes the fields in the same order with Reader and refuses the whole log at the first one that
 * does not fit. The order of reads must match the order of writes, so the two sides change
 * together.
 */
#include "undo/change_log_file.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

#include "store/file_layout.h"

namespace pw {
namespace {

constexpr size_t kHashSize = 32;

class Writer {
  public:
    void u8(uint8_t value) { bytes_.push_back(value); }
    void u16(uint16_t value) { little_endian(value, 2); }
    void u32(uint32_t value) { little_endian(value, 4); }
    void raw(std::span<const uint8_t> bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
    // The 32-bit length goes first so that Reader::sized knows how much to take.
    void sized(std::span<const uint8_t> bytes) {
        u32(static_cast<uint32_t>(bytes.size()));
        raw(bytes);
    }
    std::vector<uint8_t>& bytes() { return bytes_; }

  private:
    void little_endian(uint32_t value, int size) {
        // Lowest byte first, whatever the machine's own order: 0x0102 with size 2 becomes 02 01.
        for (int byte = 0; byte < size; ++byte)
            bytes_.push_back(static_cast<uint8_t>(value >> (8 * byte)));
    }
    std::vector<uint8_t> bytes_;
};

// Reads from the front of the bytes; once a read runs past the end every later read fails too.
class Reader {
  public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Rebuilds a little-endian number of at most four bytes; a larger size would shift past the
    // 32-bit value.
    std::optional<uint32_t> number(size_t size) {
        const std::optional<std::span<const uint8_t>> field = take(size);
        if (!field) return std::nullopt;
        uint32_t value = 0;
        for (size_t byte = 0; byte < size; ++byte) value |= uint32_t{(*field)[byte]} << (8 * byte);
        return value;
    }
    std::optional<std::span<const uint8_t>> take(size_t size) {
        // Comparing with what is left, rather than adding to a position, cannot overflow even for
        // a length of 0xffffffff.
        if (!bytes_ || size > bytes_->size()) {
            bytes_.reset();
            return std::nullopt;
        }
        const std::span<const uint8_t> taken = bytes_->first(size);
        bytes_ = bytes_->subspan(size);
        return taken;
    }
    // Copies the bytes out, so the result does not depend on the input buffer. The length is
    // checked by take before the copy is allocated.
    std::optional<std::vector<uint8_t>> sized() {
        const std::optional<uint32_t> size = number(4);
        if (!size) return std::nullopt;
        const std::optional<std::span<const uint8_t>> taken = take(*size);
        if (!taken) return std::nullopt;
        return std::vector<uint8_t>(taken->begin(), taken->end());
    }
    // False after a failed read, so it also tells whether a read ran past the end.
    bool at_end() const { return bytes_ && bytes_->empty(); }

  private:
    std::optional<std::span<const uint8_t>> bytes_;
};

std::vector<uint8_t> encode_step(const ChangeStep& step) {
    Writer out;
    // The count field has 16 bits, so a name is cut to its first 65,535 units; the loop uses the
    // same limit because the count and the units written must agree.
    out.u16(static_cast<uint16_t>(std::min<size_t>(step.name.size(), UINT16_MAX)));
    for (size_t unit = 0; unit < std::min<size_t>(step.name.size(), UINT16_MAX); ++unit)
        out.u16(step.name[unit]);
    out.raw(step.before);
    out.raw(step.after);
    out.u32(static_cast<uint32_t>(step.changes.size()));
    for (const PartChange& change : step.changes) {
        out.u8(change.part);
        out.u32(change.prefix);
        out.u32(change.suffix);
        out.sized(change.old_bytes);
        out.sized(change.new_bytes);
    }
    // bytes() gives a reference, so without the move the whole buffer would be copied.
    return std::move(out.bytes());
}

std::optional<Fingerprint> read_fingerprint(Reader& in) {
    const std::optional<std::span<const uint8_t>> bytes = in.take(sizeof(Fingerprint));
    if (!bytes) return std::nullopt;
    Fingerprint fingerprint{};
    std::copy(bytes->begin(), bytes->end(), fingerprint.begin());
    return fingerprint;
}

std::optional<PartChange> read_part_change(Reader& in) {
    const std::optional<uint32_t> part = in.number(1);
    const std::optional<uint32_t> prefix = in.number(4);
    const std::optional<uint32_t> suffix = in.number(4);
    std::optional<std::vector<uint8_t>> old_bytes = in.sized();
    std::optional<std::vector<uint8_t>> new_bytes = in.sized();
    // A failed read makes all later ones fail, so new_bytes being present proves that the four
    // fields before it are too, and they can be dereferenced.
    if (!new_bytes || *part >= kFilePartCount) return std::nullopt;
    // The header goes whole, as the layout sizes it.
    if (*part == kHeaderPart &&
        (*prefix != 0 || *suffix != 0 || old_bytes->size() != layout::kHeaderSize ||
         new_bytes->size() != layout::kHeaderSize))
        return std::nullopt;
    return PartChange{.part = static_cast<uint8_t>(*part),
                      .prefix = *prefix,
                      .suffix = *suffix,
                      .old_bytes = std::move(*old_bytes),
                      .new_bytes = std::move(*new_bytes)};
}

// Changes come in the order of the parts; a table may have several runs of records, each of one
// length before and after, in the order of their places.
bool follows(const PartChange& change, const PartChange& previous) {
    if (change.part != previous.part) return change.part > previous.part;
    const auto same_length = [](const PartChange& run) {
        return run.old_bytes.size() == run.new_bytes.size();
    };
    // A second run is allowed only in a table part. After a run at prefix 0 that replaces 2 bytes,
    // the next may start at 2 but not at 1. The sum is made in 64 bits so that large prefixes
    // cannot wrap round to a small number.
    return change.part != kHeaderPart && change.part != kTailPart && same_length(change) &&
           same_length(previous) &&
           change.prefix >= uint64_t{previous.prefix} + previous.old_bytes.size();
}

std::optional<ChangeStep> decode_step(std::span<const uint8_t> bytes) {
    Reader in(bytes);
    ChangeStep step;
    const std::optional<uint32_t> units = in.number(2);
    for (uint32_t unit = 0; units && unit < *units; ++unit) {
        const std::optional<uint32_t> code = in.number(2);
        if (!code) return std::nullopt;
        step.name.push_back(static_cast<char16_t>(*code));
    }
    const std::optional<Fingerprint> before = read_fingerprint(in);
    const std::optional<Fingerprint> after = read_fingerprint(in);
    const std::optional<uint32_t> count = in.number(4);
    // A count here proves that the name length and both fingerprints were read, since Reader keeps
    // failing after one failure.
    if (!count) return std::nullopt;
    step.before = *before;
    step.after = *after;
    for (uint32_t change = 0; change < *count; ++change) {
        std::optional<PartChange> read = read_part_change(in);
        if (!read || (!step.changes.empty() && !follows(*read, step.changes.back())))
            return std::nullopt;
        step.changes.push_back(std::move(*read));
    }
    // Bytes left inside the step mean that its length and its contents disagree.
    if (!in.at_end()) return std::nullopt;
    return step;
}

std::array<uint8_t, kHashSize> hash_of(std::span<const uint8_t> bytes) {
    std::array<uint8_t, kHashSize> hash{};
    crypto_generichash(hash.data(), hash.size(), bytes.data(), bytes.size(), nullptr, 0);
    return hash;
}

}  // namespace

std::vector<uint8_t> encode_change_log(const ChangeLog& log) {
    Writer out;
    out.u32(kChangeLogMagic);
    out.u32(static_cast<uint32_t>(log.steps().size()));
    out.u32(static_cast<uint32_t>(log.done()));
    for (const ChangeStep& step : log.steps()) out.sized(encode_step(step));
    // The hash is computed before raw appends it, so it covers everything up to here and not
    // itself.
    out.raw(hash_of(out.bytes()));
    return std::move(out.bytes());
}

std::optional<ChangeLog> decode_change_log(std::span<const uint8_t> bytes) {
    // A shorter input would make the subtraction below wrap round.
    if (bytes.size() < kHashSize) return std::nullopt;
    const std::span<const uint8_t> body = bytes.first(bytes.size() - kHashSize);
    const std::array<uint8_t, kHashSize> hash = hash_of(body);
    if (std::memcmp(hash.data(), bytes.data() + body.size(), kHashSize) != 0) return std::nullopt;
    Reader in(body);
    const std::optional<uint32_t> magic = in.number(4);
    const std::optional<uint32_t> count = in.number(4);
    const std::optional<uint32_t> done = in.number(4);
    // done is read last, so its presence covers magic and count as well. It may equal count, when
    // nothing is left to redo.
    if (!done || *magic != kChangeLogMagic || *done > *count || *count > ChangeLog::kMostSteps)
        return std::nullopt;
    std::deque<ChangeStep> steps;
    for (uint32_t index = 0; index < *count; ++index) {
        const std::optional<std::vector<uint8_t>> step_bytes = in.sized();
        if (!step_bytes) return std::nullopt;
        std::optional<ChangeStep> step = decode_step(*step_bytes);
        if (!step) return std::nullopt;
        steps.push_back(std::move(*step));
    }
    if (!in.at_end()) return std::nullopt;
    return ChangeLog::restored(std::move(steps), *done);
}

}  // namespace pw
