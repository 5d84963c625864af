#pragma once

#include "platform/dialog_template.h"

namespace pw {

// Controls every trade dialog shares.
namespace trade_dialog {
inline constexpr int kDate = 1056;
inline constexpr int kDelete = 3;  // shown only for a record opened for a change
inline constexpr int kNoteLength = 39;
inline constexpr int kCodeLength = 6;
}  // namespace trade_dialog

// Dialog 131, a purchase or a sale.
namespace buy_sell_dialog {
inline constexpr int kDateLabel = 1097;
inline constexpr int kCode = 1074;
inline constexpr int kPriceLabel = 1072;
inline constexpr int kPrice = 1067;
inline constexpr int kQuantityLabel = 1073;
inline constexpr int kQuantity = 1013;
inline constexpr int kNote = 1008;
inline constexpr int kAmountTotal = 1009;
inline constexpr int kCommission = 1075;
inline constexpr int kFees = 1014;
inline constexpr int kIds[] = {trade_dialog::kDate,
                               kDateLabel,
                               kCode,
                               kPriceLabel,
                               kPrice,
                               kQuantityLabel,
                               kQuantity,
                               kNote,
                               kAmountTotal,
                               kCommission,
                               kFees,
                               trade_dialog::kDelete,
                               kIdOk,
                               kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace buy_sell_dialog

// Dialog 133, a rights issue or a new issue.
namespace issue_dialog {
inline constexpr int kCode = 1010;
inline constexpr int kPrice = 1067;
inline constexpr int kQuantity = 1013;
inline constexpr int kAmount = 1009;
inline constexpr int kNote = 1095;
inline constexpr int kIds[] = {trade_dialog::kDate,   kCode, kPrice,   kQuantity, kAmount, kNote,
                               trade_dialog::kDelete, kIdOk, kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace issue_dialog

// Dialog 134, a dividend.
namespace dividend_dialog {
inline constexpr int kCode = 1010;
inline constexpr int kDividend = 1009;
inline constexpr int kNote = 1095;
inline constexpr int kIds[] = {trade_dialog::kDate,   kCode, kDividend, kNote,
                               trade_dialog::kDelete, kIdOk, kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace dividend_dialog

// Dialog 135, securities moved in or out.
namespace share_transfer_dialog {
inline constexpr int kDateLabel = 1096;
inline constexpr int kCode = 1086;
inline constexpr int kQuantity = 1013;
inline constexpr int kCostAmount = 1009;
inline constexpr int kNote = 1095;
inline constexpr int kIds[] = {
    trade_dialog::kDate,   kDateLabel, kCode,    kQuantity, kCostAmount, kNote,
    trade_dialog::kDelete, kIdOk,      kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace share_transfer_dialog

// Dialog 136, funds moved in or out.
namespace cash_transfer_dialog {
inline constexpr int kDateLabel = 1098;
inline constexpr int kSumLabel = 1099;
inline constexpr int kSum = 1009;
inline constexpr int kNote = 1095;
inline constexpr int kIds[] = {trade_dialog::kDate,   kDateLabel, kSumLabel, kSum, kNote,
                               trade_dialog::kDelete, kIdOk,      kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace cash_transfer_dialog

// Dialog 137, money moved to or from another account of the same kind.
namespace account_transfer_dialog {
inline constexpr int kCounterpart = 1100;
inline constexpr int kSum = 1009;
inline constexpr int kNote = 1095;
inline constexpr int kIn = 1020;
inline constexpr int kOut = 1021;
inline constexpr int kIds[] = {trade_dialog::kDate,   kCounterpart, kSum,     kNote, kIn, kOut,
                               trade_dialog::kDelete, kIdOk,        kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace account_transfer_dialog

// Dialog 138, bonus shares.
namespace bonus_share_dialog {
inline constexpr int kCode = 1010;
inline constexpr int kQuantity = 1013;
inline constexpr int kNote = 1095;
inline constexpr int kIds[] = {trade_dialog::kDate,   kCode, kQuantity, kNote,
                               trade_dialog::kDelete, kIdOk, kIdCancel};
const DialogTemplate& dialog_template();
}  // namespace bonus_share_dialog

}  // namespace pw
