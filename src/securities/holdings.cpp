#include "securities/holdings.h"

#include <cmath>
#include <functional>

#include "securities/market_types.h"

namespace pw {
namespace {

bool is_securities_account(const Account& account) {
    return account.kind >= static_cast<uint16_t>(AccountKind::a_shares) &&
           account.kind <= static_cast<uint16_t>(AccountKind::shanghai_b);
}

bool adds_units(uint16_t kind) {
    return kind == securities_kind::buy || kind == securities_kind::rights_issue ||
           kind == securities_kind::bonus_shares || kind == securities_kind::securities_in ||
           kind == securities_kind::new_issue;
}

// The average price after the cost changed. A position at 0 units carries no cost and no average
// price, so nothing is ever divided by a zero quantity.
void settle(Holding& holding, MarketType type) {
    if (holding.quantity == 0) {
        holding.cost = 0.0;
        holding.average_price = 0.0;
    } else {
        const double cost = is_bond_type(type) ? holding.cost * 100.0 : holding.cost;
        holding.average_price = cost / holding.quantity;
    }
}

// A sale or transfer out takes away the share n ÷ quantity of the cost (moving average), so the
// average price stays. Returns the cost of the units taken.
double take_units_out(Holding& holding, int32_t record_quantity) {
    const double units_out = -static_cast<double>(record_quantity);
    double cost_out = 0.0;  // a position at 0 units has no cost to give
    if (holding.quantity != 0) {
        cost_out = holding.cost * units_out / holding.quantity;
        holding.cost = holding.cost * (1.0 - units_out / holding.quantity);
    }
    holding.quantity += record_quantity;
    return cost_out;
}

void value_at_close(Holding& holding, const ClosingPrice& price, MarketType type) {
    holding.close_price = price.price;
    holding.name = price.name;
    holding.market_value = trade_value(type, holding.quantity, holding.close_price);
}

}  // namespace

size_t HoldingLists::KeyHash::operator()(
    const std::pair<const Account*, std::u16string>& key) const {
    return std::hash<const Account*>()(key.first) * 31 + std::hash<std::u16string>()(key.second);
}

Holding* HoldingLists::find(const Account* account, std::u16string_view code) const {
    const auto found = index_.find({account, std::u16string(code)});
    return found == index_.end() ? nullptr : found->second;
}

Holding& HoldingLists::add(Holding holding) {
    Holding& added = holdings_.emplace_back(std::move(holding));
    index_.emplace(std::make_pair(added.account, added.code), &added);
    return added;
}

void HoldingLists::clear() {
    holdings_.clear();
    realized_profits_.clear();
    index_.clear();
}

void rebuild_holdings(HoldingLists& lists, Store& store, const Transaction* left_out) {
    lists.clear();
    // One pass sorts the records by account, keeping journal order within each account.
    std::unordered_map<const Account*, std::vector<const Transaction*>> records_of;
    for (const Transaction& record : store.journal) {
        if (record.book == static_cast<uint16_t>(Book::securities) && record.account &&
            &record != left_out) {
            records_of[record.account].push_back(&record);
        }
    }
    for (Account& account : store.accounts) {
        if (!is_securities_account(account)) continue;
        const auto found = records_of.find(&account);
        if (found == records_of.end()) continue;
        for (const Transaction* record : found->second) {
            apply_to_holdings(lists, store.closing_prices, account, *record);
        }
    }
}

void apply_to_holdings(HoldingLists& lists, const ClosingPriceList& prices, Account& account,
                       const Transaction& record) {
    if (record.kind == securities_kind::dividend) return;
    const ClosingPrice* price = find_closing_price(prices, record.code);
    if (!price) return;
    const MarketType type = classify_code(prices, record.code).type;
    Holding* holding = lists.find(&account, record.code);
    if (!holding) {
        // Also for a sale met before any purchase (the journal is ordered by year only): the
        // position starts below zero with the proceeds as its cost, and no profit is made.
        holding = &lists.add({.account = &account,
                              .code = record.code,
                              .quantity = record.quantity,
                              .cost = std::fabs(record.other_amount)});
        settle(*holding, type);
    } else if (adds_units(record.kind)) {
        holding->quantity += record.quantity;
        holding->cost += std::fabs(record.other_amount);
        settle(*holding, type);
    } else if (record.kind == securities_kind::sell ||
               record.kind == securities_kind::securities_out) {
        const double cost_out = take_units_out(*holding, record.quantity);
        if (record.kind == securities_kind::sell) {
            lists.add_profit({record.other_account, record.code, record.other_amount - cost_out});
        }
        if (holding->quantity == 0) settle(*holding, type);
    }
    value_at_close(*holding, *price, type);
}

SaleCheck check_sale(const HoldingLists& lists, const Account& account, std::u16string_view code,
                     double net_amount, int32_t units) {
    const Holding* holding = lists.find(&account, code);
    if (!holding || holding->quantity <= 0) return {SaleCheckStatus::no_holding, 0.0};
    if (holding->quantity < units) return {SaleCheckStatus::not_enough, 0.0};
    return {SaleCheckStatus::enough, net_amount - holding->cost * units / holding->quantity};
}

}  // namespace pw
