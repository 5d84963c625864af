#pragma once

#include <functional>

#include "platform/device_dialog.h"
#include "platform/figure_fields.h"
#include "securities/trade_checks.h"
#include "securities/trade_dialog.h"

namespace pw {

// One trade dialog at work: the account it books on and the record it changes, if any.
struct TradeSession {
    QWidget* screen;
    Store& store;
    HoldingLists& holdings;
    Account& account;
    Transaction* under_change = nullptr;

    TradeContext context() const {
        return {store.closing_prices, store.fee_schedules, holdings, account};
    }
};

// Shows the date and, for a record under change, "删除"; then runs the dialog. "确定" stores what
// `check` accepts for the chosen date, or shows the refusal and focuses `control_of` its field;
// "删除" removes the record under change once the user confirms.
TradeOutcome run_trade_dialog(DeviceDialog& dialog, const TradeSession& session,
                              std::function<TradeCheck(const Date& date)> check,
                              std::function<int(TradeField)> control_of);

// The typed text of a field.
std::u16string text_of(const DeviceDialog& dialog, int id);
// The editable code list of a dialog, offering every code the account has held, with its first
// code chosen or none; the focus starts in it.
void start_on_codes_held(DeviceDialog& dialog, int id, const TradeSession& session,
                         bool first_chosen);

// The seven dialogs.
TradeOutcome run_buy_sell_dialog(const TradeSession& session, TradeDirection direction);
TradeOutcome run_issue_dialog(const TradeSession& session, IssueKind kind);
TradeOutcome run_bonus_share_dialog(const TradeSession& session);
TradeOutcome run_dividend_dialog(const TradeSession& session);
TradeOutcome run_share_transfer_dialog(const TradeSession& session, TransferDirection direction);
TradeOutcome run_cash_transfer_dialog(const TradeSession& session, TransferDirection direction);
TradeOutcome run_account_transfer_dialog(const TradeSession& session);

}  // namespace pw
