#pragma once

#include <string>

namespace pw {

// The system's error number as a short reason in Chinese, for the user; the English text of the
// system belongs in the log. 0, no system error at all, reads as an unknown error.
std::u16string system_error_reason(int error);

}  // namespace pw
