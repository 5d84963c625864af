#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/refusal.h"
#include "common/transfer_direction.h"
#include "securities/holdings.h"
#include "securities/trade_fees.h"
#include "store/journal_operations.h"

namespace pw {

// The confirmation of each trade dialog: the typed texts in, and either the securities record to
// store or the first refusal with the field that gets the focus.

enum class TradeField { code, quantity, amount_total, amount, dividend, sum, counterpart };

using TradeRefusal = Refusal<TradeField>;

// Every refusal of a trade dialog is shown as a reminder with the warning icon.
TradeRefusal reminder(std::u16string text, TradeField field);

using TradeCheck = CheckResult<SecuritiesValues, TradeField>;

// What the checks read beside the typed texts: the current account and its holdings.
struct TradeContext {
    const ClosingPriceList& prices;
    const FeeScheduleList& schedules;
    const HoldingLists& holdings;
    Account& account;
};

struct BuySellInput {
    Date date;
    std::u16string code, price, quantity, amount_total, commission, fees, note;
};

// The texts the dialog writes into "费用", "佣金" and "金额合计" when "金额合计" gets the focus;
// none when the quantity or the code does not allow a computation.
struct BuySellTotals {
    std::u16string fees, commission, amount_total;
};
std::optional<BuySellTotals> buy_sell_automatic_totals(const TradeContext& context,
                                                       TradeDirection direction,
                                                       std::u16string_view code,
                                                       std::u16string_view price,
                                                       std::u16string_view quantity);

TradeCheck check_buy_sell(const TradeContext& context, TradeDirection direction,
                          const BuySellInput& input);

// Rights issue (kind 4) and new issue (kind 9) share one dialog.
enum class IssueKind : uint16_t { rights_issue = 4, new_issue = 9 };
struct IssueInput {
    Date date;
    std::u16string code, price, quantity, amount, note;
};
TradeCheck check_issue(const TradeContext& context, IssueKind kind, const IssueInput& input);

struct BonusSharesInput {
    Date date;
    std::u16string code, quantity, note;
};
TradeCheck check_bonus_shares(const TradeContext& context, const BonusSharesInput& input);

struct DividendInput {
    Date date;
    std::u16string code, dividend, note;
};
TradeCheck check_dividend(const TradeContext& context, const DividendInput& input);

// The cost amount of a transfer out is a hidden field: "0" for a new record.
struct ShareTransferInput {
    Date date;
    std::u16string code, quantity, cost_amount, note;
};
TradeCheck check_share_transfer(const TradeContext& context, TransferDirection direction,
                                const ShareTransferInput& input);

struct CashTransferInput {
    Date date;
    std::u16string sum, note;
};
TradeCheck check_cash_transfer(const TradeContext& context, TransferDirection direction,
                               const CashTransferInput& input);

struct AccountTransferInput {
    Date date;
    Account* counterpart = nullptr;
    std::u16string sum;
    TransferDirection direction = TransferDirection::in;
    std::u16string note;
};
TradeCheck check_account_transfer(const TradeContext& context, const AccountTransferInput& input);

// A new record needs room in the journal: a full one refuses it before anything is read. A record
// under change keeps its place.
std::optional<TradeRefusal> check_journal_room(const Journal& journal, bool adding);

// The accounts a transfer may go to: every other account of the current account's kind.
std::vector<Account*> transfer_counterparts(AccountList& accounts, const Account& current);

}  // namespace pw
