#include "securities/market_types.h"

#include <array>

namespace pw {
namespace {

struct PrefixRule {
    std::u16string_view prefix;
    MarketType type;
};

// Tested in this order, first match: "000"/"001" before "01", "5505" before "500".
constexpr std::array<PrefixRule, 18> kPrefixRules{{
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
}};
constexpr PrefixRule kShanghaiShares{u"600", MarketType::shanghai_shares};

constexpr std::array<std::u16string_view, 11> kNames = {
    u"",         u"深市股票", u"深B股",  u"深债券",   u"深市基金",   u"深投资基金",
    u"沪市股票", u"沪B股",    u"沪债券", u"沪市基金", u"沪投资基金",
};

MarketType type_by_prefix(std::u16string_view code) {
    for (const PrefixRule& rule : kPrefixRules) {
        if (code.starts_with(rule.prefix)) return rule.type;
    }
    return code.starts_with(kShanghaiShares.prefix) ? kShanghaiShares.type : MarketType::none;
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
