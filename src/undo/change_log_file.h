#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "undo/change_log.h"

namespace pw {

// The undo log on disk, beside the data file, little-endian throughout:
//
//   u32 kChangeLogMagic
//   u32 N, the steps; u32 D, how many of them the data file holds (D <= N)
//   N steps, each: u32 L, then L bytes:
//       u16 U, then the name: U units of UTF-16LE
//       16 bytes: the fingerprint of the file before the step; 16 bytes: after it
//       u32 C, then C part changes in the order of the parts (the header, part 0, whole: prefix
//           and suffix 0, A = B = 208), each: u8 part, u32 prefix,
//           u32 suffix, u32 A, A bytes taken out; u32 B, B bytes put in. A table may have
//           several changes, runs of records of one length before and after (A = B), in the
//           order of their places; each lies wholly after the one before (prefix >= its
//           prefix + A).
//   32 bytes: BLAKE2b-256 (libsodium crypto_generichash, no key) of everything before them
// A log of the first version ("PWU1", fingerprints of 32 bytes) reads as none and is set aside.
inline constexpr uint32_t kChangeLogMagic = 0x32555750;  // "PWU2"

std::vector<uint8_t> encode_change_log(const ChangeLog& log);

// None when the bytes are not a whole log: a wrong magic or hash, a length past the end, a part
// that is none of the file's, or bytes left over.
std::optional<ChangeLog> decode_change_log(std::span<const uint8_t> bytes);

}  // namespace pw
