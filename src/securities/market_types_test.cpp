/*
 * Checks how security codes are sorted into market types, which account kind each type needs, what
 * a trade is worth and which fee schedule prices it. The classification tests first build a price
 * list that holds the codes under test, because a code without a closing price is untradable
 * whatever its prefix. A result of none for a listed code therefore comes from the prefix tables
 * or the placeholder check. The account test feeds classified codes on into account_accepts. The
 * tests for bond values, fee schedules and Beijing codes need no price list.
 */
#include "securities/market_types.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// GoogleTest builds a new fixture for each test, so schedules starts from the original set every
// time and a record appended by one test cannot reach another.
class MarketTypesTest : public ::testing::Test {
  protected:
    void SetUp() override { create_original_fee_schedules(schedules); }

    // All entries share one name and the price 10.0, because classification asks only whether a
    // price exists and never reads its value. CodeClass keeps a pointer to the price it found, so
    // the returned list has to stay alive as long as the classifications made from it.
    ClosingPriceList prices_for(std::initializer_list<std::u16string> codes) {
        ClosingPriceList prices;
        for (const auto& code : codes) add_closing_price(prices, code, u"名称", 10.0);
        return prices;
    }

    FeeScheduleList schedules;
};

TEST_F(MarketTypesTest, ClassifiesByTheFirstMatchingPrefix) {
    struct Case {
        std::u16string code;
        MarketType type;
        // The plain number is expected here instead of the AccountKind constant, so a changed enum
        // value fails the test: 4 for A shares, funds and bonds, 5 and 6 for the Shenzhen and
        // Shanghai B shares, 0 for an untradable code.
        uint16_t account_kind;
    } const cases[] = {
        {u"600000", MarketType::shanghai_shares, 4},
        {u"000002", MarketType::shenzhen_shares, 4},
        {u"001896", MarketType::shenzhen_shares, 4},
        {u"000001", MarketType::shenzhen_shares, 4},  // "000" before "01"
        {u"010107", MarketType::shanghai_bonds, 4},
        {u"019001", MarketType::shanghai_bonds, 4},
        {u"200002", MarketType::shenzhen_b_shares, 5},
        {u"900901", MarketType::shanghai_b_shares, 6},
        {u"125002", MarketType::shenzhen_bonds, 4},
        {u"131810", MarketType::shenzhen_bonds, 4},
        {u"101601", MarketType::shenzhen_bonds, 4},
        {u"111001", MarketType::shenzhen_bonds, 4},
        {u"184688", MarketType::shenzhen_investment_funds, 4},
        {u"174001", MarketType::shenzhen_funds, 4},
        {u"500001", MarketType::shanghai_funds, 4},
        {u"550501", MarketType::shanghai_investment_funds, 4},  // "5505" before "500"
        {u"60", MarketType::none, 0},                           // shorter than "600"
        {u"7000001", MarketType::none, 0},
        {u"8399001", MarketType::none, 0},
        {u"", MarketType::none, 0},
    };
    for (const Case& c : cases) {
        const ClosingPriceList prices = prices_for({c.code});
        const CodeClass classified = classify_code(prices, c.code);
        // Copies each UTF-16 unit into one char, which keeps the text intact because the codes are
        // plain digits. The label tells which row of the table failed.
        const std::string label(c.code.begin(), c.code.end());
        EXPECT_EQ(classified.type, c.type) << label;
        EXPECT_EQ(classified.required_account_kind, c.account_kind) << label;
        // The price pointer must follow the type. "60" has a price in the list but matches no
        // prefix, so classify_priced_code returns an empty CodeClass and the price that was found
        // is dropped.
        EXPECT_EQ(classified.price != nullptr, c.type != MarketType::none) << label;
    }
}

// Today's boards come after the ten rules: only codes the ten left untradable gain a type.
TEST_F(MarketTypesTest, TodaysBoardsAreTradable) {
    // Only the type is compared, since the account kind is derived from the type and the test
    // above covers it.
    struct Case {
        std::u16string code;
        MarketType type;
    } const cases[] = {
        // Shanghai main board and STAR, both sides of each boundary.
        {u"600999", MarketType::shanghai_shares},
        {u"601318", MarketType::shanghai_shares},
        {u"603288", MarketType::shanghai_shares},
        {u"605499", MarketType::shanghai_shares},
        {u"602001", MarketType::none},
        {u"604001", MarketType::none},
        {u"606001", MarketType::none},
        {u"687001", MarketType::none},
        {u"688981", MarketType::shanghai_shares},
        {u"689009", MarketType::shanghai_shares},
        {u"690001", MarketType::none},
        // Shenzhen main board and ChiNext.
        {u"002594", MarketType::shenzhen_shares},
        {u"003816", MarketType::shenzhen_shares},
        {u"004001", MarketType::none},
        {u"299999", MarketType::none},
        {u"300001", MarketType::shenzhen_shares},
        {u"300750", MarketType::shenzhen_shares},
        {u"301236", MarketType::shenzhen_shares},
        {u"302001", MarketType::none},
        // Funds of both markets.
        {u"510050", MarketType::shanghai_funds},
        {u"510300", MarketType::shanghai_funds},
        {u"588000", MarketType::shanghai_funds},
        {u"563300", MarketType::shanghai_funds},
        {u"501018", MarketType::shanghai_funds},
        {u"508000", MarketType::shanghai_funds},
        {u"503001", MarketType::none},
        {u"159915", MarketType::shenzhen_funds},
        {u"161725", MarketType::shenzhen_funds},
        {u"180101", MarketType::shenzhen_funds},
        {u"181001", MarketType::none},
        // Bonds of both markets; a "1110" convertible keeps the old rule's type.
        {u"110001", MarketType::shanghai_bonds},
        {u"113050", MarketType::shanghai_bonds},
        {u"118000", MarketType::shanghai_bonds},
        {u"111010", MarketType::shenzhen_bonds},
        {u"111101", MarketType::shanghai_bonds},
        {u"132004", MarketType::shanghai_bonds},
        {u"020001", MarketType::shanghai_bonds},
        {u"123001", MarketType::shenzhen_bonds},
        {u"127045", MarketType::shenzhen_bonds},
        {u"128001", MarketType::shenzhen_bonds},
        {u"108001", MarketType::shenzhen_bonds},
        {u"129001", MarketType::none},
        // Beijing codes stay untradable: the dialogs refuse them by name.
        {u"430047", MarketType::none},
        {u"920001", MarketType::none},
    };
    // The two bond rows show the order of the tables: 111010 meets "1110" in the first table and
    // is a Shenzhen bond before "111" is tried, while 111101 misses "1110" and gets as far as
    // "111" in the second table, a Shanghai bond.
    for (const Case& c : cases) {
        const ClosingPriceList prices = prices_for({c.code});
        const std::string label(c.code.begin(), c.code.end());
        EXPECT_EQ(classify_code(prices, c.code).type, c.type) << label;
    }
}

// This check reads only the characters of the code, so it works for codes that have no price.
TEST_F(MarketTypesTest, BeijingCodesAreKnownByTheirSixDigits) {
    for (std::u16string_view code : {u"430047", u"831010", u"872925", u"920001"})
        EXPECT_TRUE(is_beijing_code(code)) << std::string(code.begin(), code.end());
    // 8399001 and 83 begin with a listed prefix but have seven and two characters, so the length
    // test turns them away. 921001 has six characters and just misses "920".
    for (std::u16string_view code : {u"8399001", u"83", u"600000", u"921001", u"880001"})
        EXPECT_FALSE(is_beijing_code(code)) << std::string(code.begin(), code.end());
}

// Both codes begin with "600", so only the missing price can make 600000 untradable. The second
// check compares pointers: the classification must refer to the very entry of the list.
TEST_F(MarketTypesTest, ACodeWithoutClosingPriceIsNotTradable) {
    const ClosingPriceList prices = prices_for({u"600001"});
    EXPECT_EQ(classify_code(prices, u"600000").type, MarketType::none);
    EXPECT_EQ(classify_code(prices, u"600001").price, find_closing_price(prices, u"600001"));
}

TEST_F(MarketTypesTest, AccountKindRuleSeparatesTheBShares) {
    const ClosingPriceList prices = prices_for({u"200002", u"900901", u"600000"});
    Account a_shares{.kind = 4}, shenzhen_b{.kind = 5}, shanghai_b{.kind = 6};
    EXPECT_FALSE(account_accepts(classify_code(prices, u"200002"), a_shares));
    EXPECT_TRUE(account_accepts(classify_code(prices, u"200002"), shenzhen_b));
    EXPECT_FALSE(account_accepts(classify_code(prices, u"900901"), a_shares));
    EXPECT_TRUE(account_accepts(classify_code(prices, u"900901"), shanghai_b));
    EXPECT_TRUE(account_accepts(classify_code(prices, u"600000"), a_shares));
    // An untradable code requires kind 0, and 300001 is untradable here because it has no price.
    // Comparing kinds alone would give 0 == 0 and accept it, so account_accepts has to test the
    // type as well.
    Account no_kind{.kind = 0};
    EXPECT_FALSE(account_accepts(classify_code(prices, u"300001"), no_kind));
}

TEST_F(MarketTypesTest, BondsAreQuotedPerHundredUnits) {
    // 1000 × 98.50 is 98500, and the division by 100 for bonds leaves 985. The share on the next
    // line keeps the full 98500.
    EXPECT_DOUBLE_EQ(trade_value(MarketType::shanghai_bonds, 1000, 98.50), 985.00);
    EXPECT_DOUBLE_EQ(trade_value(MarketType::shanghai_shares, 1000, 98.50), 98500.00);
    EXPECT_TRUE(is_bond_type(MarketType::shenzhen_bonds));
    EXPECT_FALSE(is_bond_type(MarketType::shenzhen_b_shares));
}

TEST_F(MarketTypesTest, FeeScheduleIsTheFirstWithTheTypesName) {
    // The lookup goes by name, not by position. In the original set the schedule for type 6 sits
    // at index 5.
    EXPECT_EQ(fee_schedule_for(schedules, MarketType::shanghai_shares), &schedules.records[5]);
    EXPECT_EQ(market_type_name(MarketType::shanghai_investment_funds), u"沪投资基金");
    EXPECT_EQ(fee_schedule_for(schedules, MarketType::none), nullptr);
    // Adds a second schedule under a name the set already has. The search runs from the front and
    // stops at the first match, so the appended one stays without effect.
    append_fee_schedule(schedules, {.market_type = u"深市股票", .commission_rate = 1});
    EXPECT_EQ(fee_schedule_for(schedules, MarketType::shenzhen_shares), &schedules.records[0]);
    FeeScheduleList empty;
    EXPECT_EQ(fee_schedule_for(empty, MarketType::shenzhen_shares), nullptr);
}

}  // namespace
}  // namespace pw
