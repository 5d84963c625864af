#pragma once

#include <string>

#include "common/user_message.h"
#include "store/data_file.h"

namespace pw {

// The message for a save that failed: `first_line`, then the reason in Chinese on a line of its
// own. The system's English detail is written to standard error, the program's log, and is kept
// out of the message, where it would be the only English on the screen.
UserMessage save_failure_message(const std::u16string& first_line, const std::u16string& caption,
                                 const SaveResult& saved);

}  // namespace pw
