/*
 * Checks how a rule is chosen for a row, how setting a rule treats repeated and blank keywords,
 * and how the rules file is read and written. Rules are compared as whole vectors, so their order
 * is checked along with their content.
 */
#include "bills/bill_rules.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testing/temp_folder.h"

namespace pw {
namespace {

TEST(BillRules, TheFirstRuleThePayeeItemOrKindHoldsWins) {
    const BillRules rules = {{u"肯德基", 7}, {u"地铁", 18}, {u"餐饮", 5}};
    struct Case {
        BillRow row;
        std::optional<uint16_t> category;
    };
    // The fourth row holds two keywords, 肯德基 in the payee and 餐饮 in the kind; 7 wins over 5
    // because its rule comes first, not because of the field.
    const Case cases[] = {
        {{.payee = u"肯德基(人民广场店)"}, 7},
        {{.item = u"上海地铁乘车码"}, 18},
        {{.kind = u"餐饮美食", .payee = u"某面馆"}, 5},
        {{.kind = u"餐饮美食", .payee = u"肯德基"}, 7},
        {{.payee = u"某超市", .item = u"日用品"}, {}},
    };
    for (const Case& c : cases) {
        const BillRule* rule = rule_for(rules, c.row);
        EXPECT_EQ(rule ? std::optional(rule->category_key) : std::nullopt, c.category)
            << std::string(c.row.payee.begin(), c.row.payee.end());
    }
}

TEST(BillRules, AKeywordHasOneRuleAndABlankOneNone) {
    BillRules rules;
    set_bill_rule(rules, {u" 肯德基\t", 7});
    set_bill_rule(rules, {u"肯德基", 9});
    set_bill_rule(rules, {u"  ", 3});
    // The padding is gone before keywords are compared, so the second call replaces 7 with 9.
    EXPECT_EQ(rules, (BillRules{{u"肯德基", 9}}));
}

// The file is the user's to edit: UTF-8 lines of a keyword, a tab and a category key; a line
// that does not read is skipped, and what is written reads back.
TEST(BillRules, AreKeptAsLinesOfAKeywordAndACategoryKey) {
    testing::TempFolder folder;
    const auto path = folder / "BillRules.txt";
    EXPECT_TRUE(read_bill_rules(path).empty()) << "no file, no rules";
    {
        std::ofstream out(path, std::ios::binary);
        // Skipped are the line without a tab, the key that is no number, 0, 65536, and the blank
        // keyword. The last line has no line break and must still read.
        out << "肯德基\t7\r\n"
               "no tab here\n"
               "地铁\tabc\n"
               "零\t0\n"
               "大\t65536\n"
               "\t5\n"
               "  超市  \t 12 \n"
               "肯德基\t8";
    }
    // The later 8 replaces 7, yet the rule stays in front of 超市.
    EXPECT_EQ(read_bill_rules(path), (BillRules{{u"肯德基", 8}, {u"超市", 12}}));

    ASSERT_FALSE(write_bill_rules(path, {{u"肯德基", 7}, {u"地铁", 18}}));
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "肯德基\t7\n地铁\t18\n");
    EXPECT_EQ(read_bill_rules(path), (BillRules{{u"肯德基", 7}, {u"地铁", 18}}));
}

}  // namespace
}  // namespace pw
