#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace pw {

// Where an imported entry came from: the kind of bill (1 Alipay, 2 WeChat Pay, 3 a bank) and the
// numbers the bill knows it by, so that the same bill imported again adds nothing: the payment's,
// then those of the refunds taken off it, a line feed between them.
struct EntryOrigin {
    uint8_t source = 0;
    std::u16string numbers;  // the file keeps the first 255 units

    friend bool operator==(const EntryOrigin&, const EntryOrigin&) = default;
};

// By the id of the journal record; the origins of records no longer in the journal are left out
// when the file is written.
using EntryOrigins = std::unordered_map<uint32_t, EntryOrigin>;

}  // namespace pw
