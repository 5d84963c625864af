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

// Dialog 124, the closing prices of a trading day from the price server, or of a file. "开始"
// never ends it; "关闭", the navigation bar's "ok" and Esc do, cancelling a running download.
namespace closing_price_fetch_dialog {
inline constexpr int kSource = 1064;
inline constexpr int kWebTab = 0;  // of kSource; the file tab follows
inline constexpr int kRowLabel = 1102;
inline constexpr int kDay = 1071;
inline constexpr int kPath = 1059;
inline constexpr int kBrowse = 1063;
inline constexpr int kStatus = 1104;
inline constexpr int kProgress = 1062;
inline constexpr int kStart = 1049;
inline constexpr int kClose = 1050;
inline constexpr int kPathLength = 259;
inline constexpr int kIds[] = {kSource, kRowLabel, kDay,   kPath, kBrowse,
                               kStatus, kProgress, kStart, kClose};
const DialogTemplate& dialog_template();
}  // namespace closing_price_fetch_dialog

}  // namespace pw
