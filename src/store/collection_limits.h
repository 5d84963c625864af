#pragma once

#include <cstddef>

namespace pw {

// The file stores every table's count in 16 bits: no collection may ever hold more.
inline constexpr size_t kMaxRecords = 65535;

}  // namespace pw
