#include "securities/market_types.h"

#include <array>
#include <span>

namespace pw {
namespace {

struct PrefixRule {
    std::u16string_view prefix;
    MarketType type;
};

// The handheld's ten rules, tested in this order, first match: "000"/"001" before "01", "5505"
// before "500".
constexpr std::array<PrefixRule, 19> kFirstRules{{
    {u"1016", MarketType::shenzhen_bonds},
    {u"1017", MarketType::shenzhen_bonds},
    {u"1019", MarketType::shenzhen_bonds},
    {u"1312", MarketType::shenzhen_bonds},
    {u"1313", MarketType::shenzhen_bonds},
    {u"1314", MarketType::shenzhen_bonds},
    {u"1318", MarketType::shenzhen_bonds},
    {u"125", MarketType::shenzhen_bonds},
    {u"1110", MarketType::shenzhen_bonds},
    {u"200", MarketType::shenzhen_b_shares},
    {u"174", MarketType::shenzhen_funds},
    {u"184", MarketType::shenzhen_investment_funds},
    {u"000", MarketType::shenzhen_shares},
    {u"001", MarketType::shenzhen_shares},
    {u"01", MarketType::shanghai_bonds},
    {u"900", MarketType::shanghai_b_shares},
    {u"5505", MarketType::shanghai_investment_funds},
    {u"500", MarketType::shanghai_funds},
    {u"600", MarketType::shanghai_shares},
}};

// Today's boards, from the two exchanges' code allocation rules, tested only after the ten: a
// code the ten classify keeps its type, and only codes that were untradable gain one.
constexpr std::array<PrefixRule, 30> kTodaysRules{{
    // Shanghai main board and STAR Market shares and depositary receipts.
    {u"601", MarketType::shanghai_shares},
    {u"603", MarketType::shanghai_shares},
    {u"605", MarketType::shanghai_shares},
    {u"688", MarketType::shanghai_shares},
    {u"689", MarketType::shanghai_shares},
    // Shenzhen main board (the former SME board) and ChiNext shares.
    {u"002", MarketType::shenzhen_shares},
    {u"003", MarketType::shenzhen_shares},
    {u"300", MarketType::shenzhen_shares},
    {u"301", MarketType::shenzhen_shares},
    // Shanghai exchange-traded and listed open-ended funds, and infrastructure REITs.
    {u"501", MarketType::shanghai_funds},
    {u"502", MarketType::shanghai_funds},
    {u"506", MarketType::shanghai_funds},
    {u"508", MarketType::shanghai_funds},
    {u"51", MarketType::shanghai_funds},
    {u"56", MarketType::shanghai_funds},
    {u"58", MarketType::shanghai_funds},
    // Shenzhen ETFs and structured funds, listed open-ended funds, and infrastructure REITs.
    {u"15", MarketType::shenzhen_funds},
    {u"16", MarketType::shenzhen_funds},
    {u"180", MarketType::shenzhen_funds},
    // Shanghai convertible and exchangeable bonds, and discounted treasury bills.
    {u"110", MarketType::shanghai_bonds},
    {u"111", MarketType::shanghai_bonds},
    {u"113", MarketType::shanghai_bonds},
    {u"118", MarketType::shanghai_bonds},
    {u"132", MarketType::shanghai_bonds},
    {u"020", MarketType::shanghai_bonds},
    // Shenzhen convertible bonds and government bonds.
    {u"123", MarketType::shenzhen_bonds},
    {u"127", MarketType::shenzhen_bonds},
    {u"128", MarketType::shenzhen_bonds},
    {u"10", MarketType::shenzhen_bonds},
}};

// The Beijing Stock Exchange's six-digit codes: shares of the old and the new code ranges.
constexpr std::array<std::u16string_view, 4> kBeijingPrefixes{u"43", u"83", u"87", u"920"};

constexpr std::array<std::u16string_view, 11> kNames = {
    u"",         u"深市股票", u"深B股",  u"深债券",   u"深市基金",   u"深投资基金",
    u"沪市股票", u"沪B股",    u"沪债券", u"沪市基金", u"沪投资基金",
};

MarketType type_by_prefix(std::u16string_view code) {
    for (const auto& rules :
         {std::span<const PrefixRule>(kFirstRules), std::span<const PrefixRule>(kTodaysRules)}) {
        for (const PrefixRule& rule : rules) {
            if (code.starts_with(rule.prefix)) return rule.type;
        }
    }
    return MarketType::none;
}

uint16_t required_account_kind(MarketType type) {
    switch (type) {
        case MarketType::none:
            return 0;
        case MarketType::shenzhen_b_shares:
            return static_cast<uint16_t>(AccountKind::shenzhen_b);
        case MarketType::shanghai_b_shares:
            return static_cast<uint16_t>(AccountKind::shanghai_b);
        default:
            return static_cast<uint16_t>(AccountKind::a_shares);
    }
}

}  // namespace

CodeClass classify_code(const ClosingPriceList& prices, std::u16string_view code) {
    return classify_priced_code(code, find_closing_price(prices, code));
}

CodeClass classify_priced_code(std::u16string_view code, const ClosingPrice* price) {
    // Placeholders of the exchanges that price files carry but nobody trades.
    if (code == u"7000001" || code == u"8399001") return {};
    if (!price) return {};
    const MarketType type = type_by_prefix(code);
    if (type == MarketType::none) return {};
    return {type, required_account_kind(type), price};
}

bool is_beijing_code(std::u16string_view code) {
    if (code.size() != 6) return false;
    for (std::u16string_view prefix : kBeijingPrefixes) {
        if (code.starts_with(prefix)) return true;
    }
    return false;
}

std::u16string_view market_type_name(MarketType type) {
    return kNames[static_cast<size_t>(type)];
}

const FeeSchedule* fee_schedule_for(const FeeScheduleList& schedules, MarketType type) {
    if (type == MarketType::none) return nullptr;
    for (const FeeSchedule& schedule : schedules.records) {
        if (schedule.market_type == market_type_name(type)) return &schedule;
    }
    return nullptr;
}

bool is_bond_type(MarketType type) {
    return type == MarketType::shenzhen_bonds || type == MarketType::shanghai_bonds;
}

double trade_value(MarketType type, double quantity, double price) {
    const double value = quantity * price;
    return is_bond_type(type) ? value / 100.0 : value;
}

bool account_accepts(const CodeClass& code, const Account& account) {
    return code.type != MarketType::none && code.required_account_kind == account.kind;
}

}  // namespace pw
