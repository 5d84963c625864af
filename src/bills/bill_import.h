#pragma once

#include <optional>
#include <vector>

#include "bills/bill_row.h"
#include "bills/bill_rules.h"
#include "common/transfer_direction.h"
#include "common/user_message.h"
#include "store/store.h"

namespace pw {

// What becomes of a row of a bill.
enum class ImportState {
    entry,             // an income or an expense
    neutral,           // a move between the user's own accounts: a transfer once named
    already_imported,  // its source and number are in the journal already
    likely_duplicate,  // a bank's row with the amount and day (±1) of an Alipay or WeChat Pay entry
    refund_netted,     // a refund taken off its payment
    not_paid,          // a trade closed or failed ("交易关闭", "支付失败"): no money moved
};

// One row as the preview shows it; the user may check or uncheck it and change its category or
// name the other account of a neutral row.
struct ImportRow {
    BillRow row;
    ImportState state = ImportState::entry;
    bool checked = true;
    int64_t cents = 0;  // the row's amount, less the refunds netted against it
    BillDirection direction = BillDirection::expense;
    Category* category = nullptr;
    Account* transfer_to = nullptr;  // a neutral row: the user's other account
    TransferDirection transfer_direction = TransferDirection::out;
    std::vector<std::u16string> netted_refunds;  // the numbers of the refunds taken off it
};

struct ImportPlan {
    BillSource source = BillSource::alipay;
    std::vector<ImportRow> rows;
};

// How refunds are taken: off their payment (the default), or as incomes under its category.
enum class RefundHandling { net_out, as_income };

// The rows of a bill as they would be imported into `store`: categories from the rules (else
// "其它支出" or "其它收入"), neutral rows and likely duplicates unchecked, rows imported before
// left unchecked, refunds matched to their payments in the bill.
ImportPlan plan_import(const BillFile& bill, Store& store, const BillRules& rules,
                       RefundHandling refunds = RefundHandling::net_out);

// Whether a row will be booked: checked, of an amount left after its refunds, and, when neutral,
// with the other account named.
bool is_booked(const ImportRow& row);

// How many rows will be booked, and the sums they bring in and take out, in cents.
struct ImportTotals {
    size_t entries = 0;
    int64_t income = 0, expense = 0;
};
ImportTotals import_totals(const ImportPlan& plan);

// Books the checked rows on `account` and notes where each came from. Refused whole, with the
// numbers, when the journal has no room for all of them. The count booked, or the refusal.
struct BookingOutcome {
    size_t booked = 0;
    std::optional<UserMessage> refusal;
};
BookingOutcome book_import(Store& store, const ImportPlan& plan, Account& account);

// The undo step of an import: "导入 支付宝账单 123条".
std::u16string import_step_name(const BillFile& bill, size_t booked);

}  // namespace pw
