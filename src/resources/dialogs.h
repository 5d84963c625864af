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
// dialog 112, the account
inline constexpr int kNameLabel = 1002;
inline constexpr int kKindLabel = 1003;
inline constexpr int kBankLabel = 1004;
inline constexpr int kPhoneLabel = 1005;
inline constexpr int kMemoLabel = 1006;
inline constexpr int kAccountName = 1008;
inline constexpr int kAccountKind = 1012;
inline constexpr int kBank = 1009;
inline constexpr int kOpeningDate = 1056;
inline constexpr int kPhone = 1010;
inline constexpr int kPasswordMemo = 1011;
}  // namespace control

// Dialog templates by resource number (103 about, 112 account, 116 password prompt,
// 118 set password).
const DialogTemplate& dialog_resource(int number);

}  // namespace pw
