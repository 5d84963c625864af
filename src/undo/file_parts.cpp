/*
 * Cuts a data file's bytes into header, tables and tail, and builds on that cut a fingerprint that
 * passes over fields which change without the content changing. The cut copies nothing: its parts
 * are views into the caller's bytes, which must outlive them. Hashing and record comparison take
 * the bytes to ignore from the same record shape, so both pass over the same field.
 */
#include "undo/file_parts.h"

#include <xxhash.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "store/byte_fields.h"
#include "store/file_layout.h"

namespace pw {
namespace {

using namespace layout;

// Where a field of a table's descriptor lies in the header.
uint32_t descriptor_field(int table, uint32_t field) {
    return kDescriptorsOffset + kDescriptorSize * static_cast<uint32_t>(table) + field;
}

}  // namespace

std::optional<FileParts> cut_into_parts(std::span<const uint8_t> file) {
    // The size is tested first, so no header field is read from a file too short to hold one.
    if (file.size() < kHeaderSize || get_u16(file, kHeaderSizeOffset) != kHeaderSize)
        return std::nullopt;
    FileParts cut;
    cut.parts[kHeaderPart] = file.first(kHeaderSize);
    uint64_t position = kHeaderSize;
    for (int table = 0; table < kTableCount; ++table) {
        const uint32_t offset = get_u32(file, descriptor_field(table, kDescriptorOffset));
        const uint16_t count = get_u16(file, descriptor_field(table, kDescriptorCount));
        const uint16_t size = get_u16(file, descriptor_field(table, kDescriptorRecordSize));
        // Sums are done in 64 bits, so a large offset in the header cannot wrap round and pass the
        // checks.
        const uint64_t length = uint64_t{count} * kRecordSizes[table];
        // Offsets count from the end of the header: the first table must state 0 and, if it holds
        // 3 records of 100 bytes, the second must state 300. A gap or an overlap fails the cut.
        if (size != kRecordSizes[table] || kHeaderSize + uint64_t{offset} != position ||
            position + length > file.size())
            return std::nullopt;
        cut.parts[1 + table] = file.subspan(position, length);
        position += length;
    }
    if (kHeaderSize + uint64_t{get_u32(file, kMemoTextOffsetOffset)} != position)
        return std::nullopt;
    // Position is at most the file size here, so a file that ends with its last table gets an
    // empty tail.
    cut.parts[kTailPart] = file.subspan(position);
    return cut;
}

RecordShape record_shape_of_part(int part) {
    if (part == kHeaderPart || part == kTailPart) return {};
    const int table = part - 1;
    if (table == transactions)
        return {kRecordSizes[table], transaction::kStamp, transaction::kStamp + kDateSize};
    return {kRecordSizes[table]};
}

bool same_record(const uint8_t* a, const uint8_t* b, const RecordShape& shape) {
    // With no ignored field the first comparison covers 0 bytes and the second the whole record.
    return std::memcmp(a, b, shape.ignored_from) == 0 &&
           std::memcmp(a + shape.ignored_to, b + shape.ignored_to,
                       shape.size - shape.ignored_to) == 0;
}

namespace {

using HashState = std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)>;

// The records of a part, each with its informational field zeroed, copied out a batch at a time.
void hash_records(XXH3_state_t& state, std::span<const uint8_t> part, const RecordShape& shape) {
    if (shape.ignored_to == 0) {
        XXH3_128bits_update(&state, part.data(), part.size());
        return;
    }
    constexpr size_t kBatch = 256;
    std::vector<uint8_t> batch;
    // A table of 600 records goes in batches of 256, 256 and 88. Batches start on record
    // boundaries, so the ignored offsets hold for each record in them.
    for (size_t at = 0; at < part.size(); at += kBatch * shape.size) {
        const std::span<const uint8_t> records = part.subspan(at).first(
            std::min(part.size() - at, kBatch * shape.size));
        batch.assign(records.begin(), records.end());
        for (size_t record = 0; record + shape.size <= batch.size(); record += shape.size)
            std::fill(batch.begin() + record + shape.ignored_from,
                      batch.begin() + record + shape.ignored_to, 0);
        XXH3_128bits_update(&state, batch.data(), batch.size());
    }
}

}  // namespace

Fingerprint fingerprint_of(std::span<const uint8_t> file) {
    std::vector<uint8_t> header(file.begin(),
                                file.begin() + std::min<size_t>(file.size(), kHeaderSize));
    // A file shorter than a header is hashed as it stands.
    if (header.size() == kHeaderSize) {
        std::fill_n(header.begin() + kSavedAtOffset, kDateSize, 0);
        for (int table = 0; table < kTableCount; ++table)
            put_u32(header, descriptor_field(table, kDescriptorNextId), 0);
    }
    const HashState state(XXH3_createState(), &XXH3_freeState);
    if (!state) throw std::bad_alloc();
    XXH3_128bits_reset(state.get());
    XXH3_128bits_update(state.get(), header.data(), header.size());
    if (const std::optional<FileParts> cut = cut_into_parts(file)) {
        for (int part = kHeaderPart + 1; part < kFilePartCount; ++part)
            hash_records(*state, cut->parts[static_cast<size_t>(part)], record_shape_of_part(part));
    } else {
        // Bytes that cannot be cut are hashed raw, so there the stamps count too.
        XXH3_128bits_update(state.get(), file.data() + header.size(), file.size() - header.size());
    }
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state.get()));
    Fingerprint fingerprint{};
    std::copy_n(canonical.digest, fingerprint.size(), fingerprint.begin());
    return fingerprint;
}

// Changes `file` in place, and only in fields that the fingerprint zeroes, so its fingerprint
// stays the same.
void keep_counters_at_least(std::span<uint8_t> file, std::span<const uint8_t> other) {
    if (file.size() < kHeaderSize || other.size() < kHeaderSize) return;
    for (int table = 0; table < kTableCount; ++table) {
        const uint32_t field = descriptor_field(table, kDescriptorNextId);
        put_u32(file, field, std::max(get_u32(file, field), get_u32(other, field)));
    }
}

}  // namespace pw
