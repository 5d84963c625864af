#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Control ids of the shell's dialogs.
namespace control {
inline constexpr int kNewPassword = 1008;       // dialog 118
inline constexpr int kRepeatedPassword = 1009;  // dialog 118
inline constexpr int kPassword = 1040;          // dialog 116
inline constexpr int kAboutProduct = 1101;      // dialog 103
inline constexpr int kAboutMaker = 1102;
inline constexpr int kAboutContact = 1103;
}  // namespace control

// Dialog templates by resource number (103 about, 116 password prompt, 118 set password).
const DialogTemplate& dialog_resource(int number);

}  // namespace pw
