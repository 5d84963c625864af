#pragma once

#include <string>

#include "common/user_message.h"
#include "store/data_file.h"

namespace pw {

// Why a save failed, short and in Chinese, for the user: the step that was refused, and the
// system's reason when it gave one.
std::u16string save_failure_reason(const SaveResult& result);

// For a save that went ahead without its backup: what happened, and why in the system's words.
UserMessage missing_backup_message(const FileProblem& problem);

}  // namespace pw
