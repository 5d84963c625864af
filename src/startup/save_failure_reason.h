#pragma once

#include <string>

#include "store/data_file.h"

namespace pw {

// Why a save failed, short and in Chinese, for the user: the step that was refused, and the
// system's reason when it gave one.
std::u16string save_failure_reason(const SaveResult& result);

}  // namespace pw
