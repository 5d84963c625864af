/*
 * Gives the account dialog's controls the ids by which the layout and the code that runs the
 * dialog refer to the same control, and offers the layout itself.
 */
#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 112, an account of either book.
namespace account_dialog {
inline constexpr int kNameLabel = 1002;
inline constexpr int kKindLabel = 1003;
inline constexpr int kBankLabel = 1004;
inline constexpr int kPhoneLabel = 1005;
inline constexpr int kMemoLabel = 1006;
inline constexpr int kName = 1008;
inline constexpr int kBank = 1009;
inline constexpr int kPhone = 1010;
inline constexpr int kPasswordMemo = 1011;
inline constexpr int kKind = 1012;
inline constexpr int kOpeningDate = 1056;
// Holds the ids of all 13 controls in the template, labels and both buttons included.
inline constexpr int kIds[] = {kNameLabel,   kKindLabel, kBankLabel, kPhoneLabel,   kMemoLabel,
                               kName,        kBank,      kPhone,     kPasswordMemo, kKind,
                               kOpeningDate, kIdOk,      kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace account_dialog

}  // namespace pw
