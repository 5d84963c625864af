#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/code_hash.h"
#include "prices/closing_prices.h"
#include "securities/market_types.h"
#include "store/store.h"

namespace pw {

// What one securities account holds of one code, derived from the journal; never stored.
struct Holding {
    Account* account = nullptr;
    std::u16string code;
    std::u16string name;  // from the code's closing price
    MarketType type = MarketType::none;
    int32_t quantity =
        0;              // may be 0 after a sale of everything, or negative (see apply_to_holdings)
    double cost = 0.0;  // what the units still held cost, purchase fees included
    double average_price = 0.0;
    double close_price = 0.0;
    Date priced_on{};  // of the closing price
    double market_value = 0.0;
};

// The profit of one sale, net of the fees of both sides.
struct RealizedProfit {
    Account* account = nullptr;  // the account the proceeds went to
    std::u16string code;
    double profit = 0.0;
    const Transaction* sale = nullptr;  // its date and units; valid until the journal changes
};

// The holdings of every securities account in order of creation, at most one per account and
// code, and the realised profits in order of the sales. Lookups by account and code are indexed.
class HoldingLists {
  public:
    Holding* find(const Account* account, std::u16string_view code) const;
    Holding& add(Holding holding);
    void add_profit(RealizedProfit profit) { realized_profits_.push_back(std::move(profit)); }
    void clear();
    // Room for this many holdings of one account, so that a rebuild does not rehash as it goes.
    void reserve_for(const Account* account, size_t holdings);

    const std::deque<Holding>& holdings() const { return holdings_; }
    const std::vector<RealizedProfit>& realized_profits() const { return realized_profits_; }

  private:
    std::deque<Holding> holdings_;
    std::vector<RealizedProfit> realized_profits_;
    // account → code → holding; one small table per account stays in the cache while a rebuild
    // walks that account's records
    std::unordered_map<const Account*,
                       std::unordered_map<std::u16string, Holding*, CodeHash, std::equal_to<>>>
        index_;
};

// Empties both lists and rebuilds them from the whole journal: every securities record of every
// securities account, accounts in collection order, records in journal order. `left_out` is the
// record suspended while it is open for change.
void rebuild_holdings(HoldingLists& lists, Store& store, const Transaction* left_out = nullptr);

// Applies one securities record of `account` to the lists, by the moving-average rules.
void apply_to_holdings(HoldingLists& lists, const ClosingPriceList& prices, Account& account,
                       const Transaction& record);

// The profit of `sale` as the rebuild makes it: against the holding of its account and code as it
// stood just before the sale in journal order, so later records (bonus shares, purchases) never
// enter it however often the sale is confirmed again. 0 where the rebuild records none (a code
// without a closing price, a sale met before any purchase).
double realized_profit_of_sale(const Store& store, const Transaction& sale);

// What the securities screen lists: the holdings of `account` with units left, in list order.
std::vector<const Holding*> holdings_with_units(const HoldingLists& lists, const Account& account);

// The codes `account` has held at some time, sold out or not, in list order.
std::vector<std::u16string> codes_held(const HoldingLists& lists, const Account& account);

enum class SaleCheckStatus { enough = 0, no_holding = -1, not_enough = -2 };

struct SaleCheck {
    SaleCheckStatus status = SaleCheckStatus::no_holding;
    double profit = 0.0;  // when enough: the net amount less the average cost of the units
};

// Whether `account` holds at least `units` of the code, and the profit of selling them for
// `net_amount`.
SaleCheck check_sale(const HoldingLists& lists, const Account& account, std::u16string_view code,
                     double net_amount, int32_t units);

}  // namespace pw
