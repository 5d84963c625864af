#pragma once

#include <string>

namespace pw {

// Why a file operation failed: one line in English for the log, and the system's error number
// behind it, so that the user can be told the reason in their own language. The number is 0 when
// the refusal is the program's own, such as a source that is no regular file.
struct FileProblem {
    std::string detail;
    int system_error = 0;

    // Something failed.
    explicit operator bool() const { return !detail.empty(); }
};

}  // namespace pw
