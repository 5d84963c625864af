/*
 * Names the controls of the entry dialog and their length limits, for the layout and for the code
 * that fills and reads it.
 */
#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 114, an income, expense or transfer of the household book.
namespace entry_dialog {
inline constexpr int kKindTabs = 1029;
inline constexpr int kDate = 1050;
inline constexpr int kCategoryLabel = 1109;
inline constexpr int kCategory = 1028;
inline constexpr int kDirectionIn = 1020;
inline constexpr int kDirectionOut = 1021;
inline constexpr int kAccountLabel = 1035;
inline constexpr int kTargetAccount = 1034;
inline constexpr int kAmount = 1009;
inline constexpr int kNote = 1008;
// Counts the decimal point as well: 99999.99 just fits, 100000.00 does not.
inline constexpr int kAmountLength = 8;
inline constexpr int kNoteLength = 39;
// The template tests look for each of these in the layout, so a new control id belongs here too;
// the length limits are not ids and stay out.
inline constexpr int kIds[] = {kKindTabs,    kDate,         kCategoryLabel, kCategory,
                               kDirectionIn, kDirectionOut, kAccountLabel,  kTargetAccount,
                               kAmount,      kNote,         kIdOk,          kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace entry_dialog

}  // namespace pw
