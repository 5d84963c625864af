#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Dialog 435, a closing price typed in. Neither button has the id of IDOK or IDCANCEL: the
// navigation bar's "ok" is not one of the ways out.
namespace closing_price_dialog {
inline constexpr int kCode = 1065;
inline constexpr int kName = 1066;
inline constexpr int kPrice = 1067;
inline constexpr int kAdd = 1069;
inline constexpr int kClose = 1050;
// Each field takes one character more than is read from it.
inline constexpr int kCodeLength = 8;
inline constexpr int kNameLength = 12;
inline constexpr int kPriceLength = 7;
inline constexpr int kIds[] = {kCode, kName, kPrice, kAdd, kClose};
const DialogTemplate& dialog_template();
}  // namespace closing_price_dialog

}  // namespace pw
