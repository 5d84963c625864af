#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace pw {

// A data file as our saver writes it, cut where its layout says: the header, the seven tables
// (each a run of fixed-size records) and the tail (memo texts and our additions). The parts lie
// back to back and cover the file.
inline constexpr int kFilePartCount = 9;
inline constexpr int kHeaderPart = 0;
inline constexpr int kTailPart = kFilePartCount - 1;

struct FileParts {
    std::array<std::span<const uint8_t>, kFilePartCount> parts;
};

// None when the bytes are not laid out so: a header of another size, or tables that do not lie
// back to back where the header says.
std::optional<FileParts> cut_into_parts(std::span<const uint8_t> file);

// The records of a part: their size (1 for the header and the tail), and the field of each that
// is informational, none when `ignored_to` is 0. A journal record's stamp is renewed at every
// load, so the first save of a run rewrites it in every record: a step leaves such fields out.
struct RecordShape {
    uint32_t size = 1;
    uint32_t ignored_from = 0;
    uint32_t ignored_to = 0;
};
RecordShape record_shape_of_part(int part);

// Whether two records of that shape hold the same, their informational field aside.
bool same_record(const uint8_t* a, const uint8_t* b, const RecordShape& shape);

// What a data file holds, the day of its save, the tables' id counters and the journal records'
// stamps aside: two files with the same fingerprint hold the same records, texts and additions.
// XXH3-128 in its canonical
// (big-endian) bytes: it tells a copied-in or restored file from the log's own at memory speed,
// where a cryptographic hash of a file at the format's limit costs a change 20 ms; whoever can
// plant a file made to collide can as well rewrite the log.
using Fingerprint = std::array<uint8_t, 16>;
Fingerprint fingerprint_of(std::span<const uint8_t> file);

// Raises each id counter of `file`'s header to the one of `other` when that is higher, so that an
// id once given is never given again.
void keep_counters_at_least(std::span<uint8_t> file, std::span<const uint8_t> other);

}  // namespace pw
