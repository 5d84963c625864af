#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 119, a category added or renamed.
namespace category_dialog {
inline constexpr int kLevelGroup = 1002;
inline constexpr int kName = 1045;
inline constexpr int kFirstLevel = 1046;
inline constexpr int kSecondLevel = 1047;
inline constexpr int kIds[] = {kName, kFirstLevel, kSecondLevel, kIdOk, kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace category_dialog

}  // namespace pw
