/*
 * Works out where a securities account's money came from and what it is worth. One pass over the
 * journal gives the transfers and the opening funds, one over the holdings and one over the
 * realized profits give value and profit, and the stored balance is added last. Accounts are
 * matched by address, so the account passed in must be the very object the records point to.
 */
#include "securities/account_figures.h"

#include "accounts/account_kinds.h"

namespace pw {
namespace {

bool moves_funds(uint16_t kind) {
    return kind == securities_kind::account_transfer || kind == securities_kind::funds_in ||
           kind == securities_kind::funds_out;
}

void read_journal(const Journal& journal, const Account& account, AccountFigures& figures) {
    for (const Transaction& record : journal) {
        // The receiving side of a transfer has no record of its own, so this test comes before the
        // line that skips other accounts' records. The amounts carry their sign: 1000 sent out
        // adds -1000 for the account and +1000 for its counterpart.
        if (record.kind == securities_kind::account_transfer && record.other_account == &account)
            figures.funds_transferred += record.other_amount;
        if (record.account != &account) continue;
        if (moves_funds(record.kind)) figures.funds_transferred += record.amount;
        // A later record replaces an earlier one. The pointer leads into the journal and is good
        // only while that record stays there.
        if (record.kind == securities_kind::opening_funds) figures.opening_funds = &record;
    }
}

void read_holdings(const HoldingLists& holdings, const Account& account, AccountFigures& figures) {
    for (const Holding& holding : holdings.holdings()) {
        if (holding.account == &account) figures.holdings_value += holding.market_value;
    }
    for (const RealizedProfit& profit : holdings.realized_profits()) {
        if (profit.account == &account) figures.accumulated_profit += profit.profit;
    }
}

}  // namespace

AccountFigures account_figures(const Journal& journal, const HoldingLists& holdings,
                               const Account& account) {
    AccountFigures figures;
    read_journal(journal, account, figures);
    read_holdings(holdings, account, figures);
    figures.balance = account.balance;
    figures.total_assets = figures.holdings_value + account.balance;
    return figures;
}

std::u16string_view account_details_kind_text(uint16_t kind) {
    return kind_in_book(kind, ActiveBook::securities) ? kind_text(kind) : u"";
}

}  // namespace pw
