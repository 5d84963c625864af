#include "undo/file_parts.h"

#include <xxhash.h>

#include <algorithm>
#include <memory>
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
    if (file.size() < kHeaderSize || get_u16(file, kHeaderSizeOffset) != kHeaderSize)
        return std::nullopt;
    FileParts cut;
    cut.parts[kHeaderPart] = file.first(kHeaderSize);
    uint64_t position = kHeaderSize;
    for (int table = 0; table < kTableCount; ++table) {
        const uint32_t offset = get_u32(file, descriptor_field(table, kDescriptorOffset));
        const uint16_t count = get_u16(file, descriptor_field(table, kDescriptorCount));
        const uint16_t size = get_u16(file, descriptor_field(table, kDescriptorRecordSize));
        const uint64_t length = uint64_t{count} * kRecordSizes[table];
        if (size != kRecordSizes[table] || kHeaderSize + uint64_t{offset} != position ||
            position + length > file.size())
            return std::nullopt;
        cut.parts[1 + table] = file.subspan(position, length);
        position += length;
    }
    if (kHeaderSize + uint64_t{get_u32(file, kMemoTextOffsetOffset)} != position)
        return std::nullopt;
    cut.parts[kTailPart] = file.subspan(position);
    return cut;
}

uint32_t record_size_of_part(int part) {
    return part == kHeaderPart || part == kTailPart ? 1 : kRecordSizes[part - 1];
}

Fingerprint fingerprint_of(std::span<const uint8_t> file) {
    std::vector<uint8_t> header(file.begin(),
                                file.begin() + std::min<size_t>(file.size(), kHeaderSize));
    if (header.size() == kHeaderSize) {
        std::fill_n(header.begin() + kSavedAtOffset, kDateSize, 0);
        for (int table = 0; table < kTableCount; ++table)
            put_u32(header, descriptor_field(table, kDescriptorNextId), 0);
    }
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(),
                                                                         &XXH3_freeState);
    if (!state) throw std::bad_alloc();
    XXH3_128bits_reset(state.get());
    XXH3_128bits_update(state.get(), header.data(), header.size());
    XXH3_128bits_update(state.get(), file.data() + header.size(), file.size() - header.size());
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state.get()));
    Fingerprint fingerprint{};
    std::copy_n(canonical.digest, fingerprint.size(), fingerprint.begin());
    return fingerprint;
}

void keep_counters_at_least(std::span<uint8_t> file, std::span<const uint8_t> other) {
    if (file.size() < kHeaderSize || other.size() < kHeaderSize) return;
    for (int table = 0; table < kTableCount; ++table) {
        const uint32_t field = descriptor_field(table, kDescriptorNextId);
        put_u32(file, field, std::max(get_u32(file, field), get_u32(other, field)));
    }
}

}  // namespace pw
