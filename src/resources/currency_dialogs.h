#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 117, a currency and its rate added, changed or deleted. It has no caption of its own:
// its title is the label at its top.
namespace rate_dialog {
inline constexpr int kDelete = 3;
inline constexpr int kRate = 1004;
inline constexpr int kName = 1022;
inline constexpr int kTitle = 1024;
inline constexpr int kNameLength = 23;
inline constexpr int kRateLength = 7;
inline constexpr int kIds[] = {kTitle, kName, kRate, kIdOk, kIdCancel, kDelete};
const DialogTemplate& dialog_template();
}  // namespace rate_dialog

}  // namespace pw
