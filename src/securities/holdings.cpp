#include "securities/holdings.h"

#include <algorithm>
#include <array>
#include <cmath>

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
void settle(Holding& holding) {
    if (holding.quantity == 0) {
        holding.cost = 0.0;
        holding.average_price = 0.0;
    } else {
        const double cost = is_bond_type(holding.type) ? holding.cost * 100.0 : holding.cost;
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

void value_at_close(Holding& holding, const ClosingPrice& price) {
    holding.close_price = price.price;
    holding.priced_on = price.priced_on;
    holding.name = price.name;
    holding.market_value = trade_value(holding.type, holding.quantity, holding.close_price);
}

}  // namespace

Holding* HoldingLists::find(const Account* account, std::u16string_view code) const {
    const auto of_account = index_.find(account);
    if (of_account == index_.end()) return nullptr;
    const auto found = of_account->second.find(code);
    return found == of_account->second.end() ? nullptr : found->second;
}

Holding& HoldingLists::add(Holding holding) {
    Holding& added = holdings_.emplace_back(std::move(holding));
    index_[added.account].emplace(added.code, &added);
    return added;
}

void HoldingLists::reserve_for(const Account* account, size_t holdings) {
    index_[account].reserve(holdings);
}

void HoldingLists::clear() {
    holdings_.clear();
    realized_profits_.clear();
    index_.clear();
}

namespace {

// What a securities record does to a holding, copied out of the journal in one sequential pass,
// so that the walk account by account reads compact data instead of scattered records.
struct HoldingEffect {
    const Transaction* record;
    uint16_t kind;
    int32_t quantity;
    double other_amount;
    Account* other_account;
    // A priced code has at most 7 units; a longer one keeps 8, enough never to match a price.
    std::array<char16_t, 8> code_units;
    uint8_t code_length;

    std::u16string_view code() const { return {code_units.data(), code_length}; }
};

HoldingEffect effect_of(const Transaction& record) {
    HoldingEffect effect{
        &record, record.kind, record.quantity, record.other_amount, record.other_account, {}, 0};
    const std::u16string_view code = std::u16string_view(record.code).substr(0, 8);
    std::copy(code.begin(), code.end(), effect.code_units.begin());
    effect.code_length = static_cast<uint8_t>(code.size());
    return effect;
}

void apply_effect(HoldingLists& lists, const ClosingPriceList& prices, Account& account,
                  const HoldingEffect& effect) {
    if (effect.kind == securities_kind::dividend) return;
    const ClosingPrice* price = find_closing_price(prices, effect.code());
    if (!price) return;
    Holding* holding = lists.find(&account, effect.code());
    if (!holding) {
        // Also for a sale met before any purchase (the journal is ordered by year only): the
        // position starts below zero with the proceeds as its cost, and no profit is made.
        holding = &lists.add({.account = &account,
                              .code = std::u16string(effect.code()),
                              .type = classify_priced_code(effect.code(), price).type,
                              .quantity = effect.quantity,
                              .cost = std::fabs(effect.other_amount)});
        settle(*holding);
    } else if (adds_units(effect.kind)) {
        holding->quantity += effect.quantity;
        holding->cost += std::fabs(effect.other_amount);
        settle(*holding);
    } else if (effect.kind == securities_kind::sell ||
               effect.kind == securities_kind::securities_out) {
        const double cost_out = take_units_out(*holding, effect.quantity);
        if (effect.kind == securities_kind::sell) {
            lists.add_profit({effect.other_account, std::u16string(effect.code()),
                              effect.other_amount - cost_out, effect.record});
        }
        if (holding->quantity == 0) settle(*holding);
    }
    value_at_close(*holding, *price);
}

}  // namespace

void rebuild_holdings(HoldingLists& lists, Store& store, const Transaction* left_out) {
    lists.clear();
    // A book without securities accounts holds nothing: its journal need not be walked.
    if (std::ranges::none_of(store.accounts,
                             [](const Account& account) { return is_securities_account(account); }))
        return;
    // One pass sorts the records by account, keeping journal order within each account.
    std::unordered_map<const Account*, std::vector<HoldingEffect>> effects_of;
    for (const Transaction& record : store.journal) {
        if (record.book == static_cast<uint16_t>(Book::securities) && record.account &&
            &record != left_out) {
            effects_of[record.account].push_back(effect_of(record));
        }
    }
    for (Account& account : store.accounts) {
        if (!is_securities_account(account)) continue;
        const auto found = effects_of.find(&account);
        if (found == effects_of.end()) continue;
        lists.reserve_for(&account, std::min(found->second.size(), store.closing_prices.size()));
        for (const HoldingEffect& effect : found->second) {
            apply_effect(lists, store.closing_prices, account, effect);
        }
    }
}

void apply_to_holdings(HoldingLists& lists, const ClosingPriceList& prices, Account& account,
                       const Transaction& record) {
    apply_effect(lists, prices, account, effect_of(record));
}

double realized_profit_of_sale(const Store& store, const Transaction& sale) {
    if (!sale.account) return 0.0;
    const HoldingEffect sold = effect_of(sale);
    // Only the records of the sale's account and code shape its holding.
    HoldingLists replay;
    for (const Transaction& record : store.journal) {
        if (record.book != static_cast<uint16_t>(Book::securities) ||
            record.account != sale.account) {
            continue;
        }
        const HoldingEffect effect = effect_of(record);
        if (effect.code() != sold.code()) continue;
        apply_effect(replay, store.closing_prices, *sale.account, effect);
        if (&record == &sale) {
            const std::vector<RealizedProfit>& made = replay.realized_profits();
            return !made.empty() && made.back().sale == &sale ? made.back().profit : 0.0;
        }
    }
    return 0.0;
}

std::vector<const Holding*> holdings_with_units(const HoldingLists& lists, const Account& account) {
    std::vector<const Holding*> shown;
    for (const Holding& holding : lists.holdings()) {
        if (holding.account == &account && holding.quantity > 0) shown.push_back(&holding);
    }
    return shown;
}

std::vector<std::u16string> codes_held(const HoldingLists& lists, const Account& account) {
    std::vector<std::u16string> codes;
    for (const Holding& holding : lists.holdings()) {
        if (holding.account == &account) codes.push_back(holding.code);
    }
    return codes;
}

SaleCheck check_sale(const HoldingLists& lists, const Account& account, std::u16string_view code,
                     double net_amount, int32_t units) {
    const Holding* holding = lists.find(&account, code);
    if (!holding || holding->quantity <= 0) return {SaleCheckStatus::no_holding, 0.0};
    if (holding->quantity < units) return {SaleCheckStatus::not_enough, 0.0};
    return {SaleCheckStatus::enough, net_amount - holding->cost * units / holding->quantity};
}

}  // namespace pw
