#pragma once

#include <cstdint>
#include <string_view>

#include "prices/closing_prices.h"
#include "securities/fee_schedules.h"
#include "store/records.h"

namespace pw {

// The market type of a security code; its name is the key of the fee schedule that prices it.
enum class MarketType : uint8_t {
    none = 0,  // not tradable
    shenzhen_shares = 1,
    shenzhen_b_shares = 2,
    shenzhen_bonds = 3,
    shenzhen_funds = 4,
    shenzhen_investment_funds = 5,
    shanghai_shares = 6,
    shanghai_b_shares = 7,
    shanghai_bonds = 8,
    shanghai_funds = 9,
    shanghai_investment_funds = 10,
};

struct CodeClass {
    MarketType type = MarketType::none;
    uint16_t required_account_kind = 0;   // 4, 5 or 6; 0 for a code that is not tradable
    const ClosingPrice* price = nullptr;  // the code's closing price; none when not tradable
};

// A code is tradable when it has a closing price and its first characters name a market.
CodeClass classify_code(const ClosingPriceList& prices, std::u16string_view code);
// The same for a code whose closing price was already looked up (none when it has none).
CodeClass classify_priced_code(std::u16string_view code, const ClosingPrice* price);

// A code of the Beijing Stock Exchange, which the book does not trade.
bool is_beijing_code(std::u16string_view code);

// "深市股票" …; empty for MarketType::none.
std::u16string_view market_type_name(MarketType type);

// The first schedule whose market type carries the type's name; none for type 0 or no such name.
const FeeSchedule* fee_schedule_for(const FeeScheduleList& schedules, MarketType type);

// Bonds are quoted per 100 units of face value.
bool is_bond_type(MarketType type);

// Quantity × price, divided by 100 for bonds.
double trade_value(MarketType type, double quantity, double price);

// A code belongs in an account exactly when its required account kind is the account's kind.
bool account_accepts(const CodeClass& code, const Account& account);

}  // namespace pw
