#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 113, a memo with its reminder schedule. It stands at (0, 25) of the screen, not over it.
namespace memo_dialog {
inline constexpr int kStartDate = 1053;
inline constexpr int kEndDate = 1054;
inline constexpr int kPeriodicity = 1004;
inline constexpr int kAdvanceDays = 1022;
inline constexpr int kAdvanceDaysUpDown = 1023;
inline constexpr int kText = 1024;
// The text field takes one unit more than is stored: typing past the limit is seen, and cut.
inline constexpr int kTextFieldLength = 1024;
inline constexpr int kTop = 25;  // pixels
inline constexpr int kIds[] = {kStartDate,         kEndDate, kPeriodicity, kAdvanceDays,
                               kAdvanceDaysUpDown, kText,    kIdOk,        kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace memo_dialog

}  // namespace pw
