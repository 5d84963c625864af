#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace pw {

// Where an imported entry came from: the kind of bill (1 Alipay, 2 WeChat Pay, 3 a bank) and the
// number the bill knows the payment by, so that the same bill imported again adds nothing.
struct EntryOrigin {
    uint8_t source = 0;
    std::u16string order;  // the file keeps its first 64 units

    friend bool operator==(const EntryOrigin&, const EntryOrigin&) = default;
};

// By the id of the journal record; the origins of records no longer in the journal are left out
// when the file is written.
using EntryOrigins = std::unordered_map<uint32_t, EntryOrigin>;

}  // namespace pw
