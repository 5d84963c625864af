#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 103, the about box.
namespace about_box {
inline constexpr int kProduct = 1101;
inline constexpr int kMaker = 1102;
inline constexpr int kContact = 1103;
inline constexpr int kIds[] = {kProduct, kMaker, kContact};
const DialogTemplate& dialog_template();
}  // namespace about_box

// Dialog 116, the start-up password prompt.
namespace password_prompt {
inline constexpr int kPassword = 1040;
inline constexpr int kIds[] = {kPassword, kIdOk, kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace password_prompt

// Dialog 118, setting the password.
namespace set_password_dialog {
inline constexpr int kNewPassword = 1008;
inline constexpr int kRepeatedPassword = 1009;
inline constexpr int kIds[] = {kNewPassword, kRepeatedPassword, kIdOk, kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace set_password_dialog

}  // namespace pw
