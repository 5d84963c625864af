#pragma once

#include <string_view>

#include "securities/holdings.h"
#include "store/journal.h"

namespace pw {

// Where a securities account's money came from and where it stands.
struct AccountFigures {
    // The last opening-funds record of the account in journal order; none when it has none.
    const Transaction* opening_funds = nullptr;
    // Net money moved in (positive) or out by transfers and funds in and out.
    double funds_transferred = 0.0;
    // What all of the account's holdings are worth at the close, emptied ones included.
    double holdings_value = 0.0;
    double balance = 0.0;
    double total_assets = 0.0;        // holdings value plus cash
    double accumulated_profit = 0.0;  // of every sale; dividends are not part of it
};

// Reads the journal once; the caller brings the balance up to date first.
AccountFigures account_figures(const Journal& journal, const HoldingLists& holdings,
                               const Account& account);

// The account's kind as the account details name it: "A股-基金-债券", "深B股" or "沪B股"; empty
// for any other kind.
std::u16string_view account_details_kind_text(uint16_t kind);

}  // namespace pw
