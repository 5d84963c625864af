/*
 * Tests the entry logic without a dialog, by passing typed forms straight to it. Each test builds
 * its own list, enters one or more forms and compares the rows in order, which shows both what
 * changed and what was left alone. Covered are known and new codes, repeated and empty codes, the
 * cutting and reading of the typed texts, the date of a price and the full list.
 */
#include "prices/closing_price_entry.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/text_encoding.h"
#include "store/collection_limits.h"
#include "testing/closing_price_rows.h"

namespace pw {
namespace {

using Row = testing::PriceRow;
using testing::rows_of;

// Carries a time of day on purpose: the stored date is compared with the plain day, so the time
// must have been dropped.
const Date kToday = make_date_time(2026, 12, 14, 20, 5, 0);

void fill(ClosingPriceList& prices, const std::vector<Row>& rows) {
    // Adds records directly instead of entering them, since an entry with a repeated code would
    // change the first record and never make a second.
    for (const Row& r : rows) add_closing_price(prices, r.code, r.name, r.price);
}

TEST(ClosingPriceEntry, AKnownCodeTakesTheNewPriceAndKeepsItsName) {
    ClosingPriceList prices;
    fill(prices, {{u"600000", u"浦发银行", 10.5}, {u"000001", u"深发展", 8}});
    EXPECT_EQ(enter_closing_price(prices, {u"000001", u"平安银行", u"9.25"}, kToday), std::nullopt);
    EXPECT_EQ(rows_of(prices),
              (std::vector<Row>{{u"600000", u"浦发银行", 10.5}, {u"000001", u"深发展", 9.25}}));
}

TEST(ClosingPriceEntry, ATypedPriceIsOfTheDayItWasTyped) {
    ClosingPriceList prices;
    // Starts with an earlier day, so that the update has a date to replace. The two entries below
    // take the update and the append path, and both must carry the new day.
    add_closing_price(prices, u"600000", u"浦发银行", 10.5)->priced_on = make_date(2026, 12, 11);
    enter_closing_price(prices, {u"600000", u"", u"10.6"}, kToday);
    enter_closing_price(prices, {u"600036", u"招商银行", u"12.1"}, kToday);
    for (const ClosingPrice& price : prices)
        EXPECT_EQ(price.priced_on, make_date(2026, 12, 14)) << to_utf8(price.code);
}

TEST(ClosingPriceEntry, OfTwoRecordsWithTheCodeOnlyTheFirstChanges) {
    ClosingPriceList prices;
    // The lookup stops at the first match in list order, so the second 000002 keeps its price of
    // 6.
    fill(prices, {{u"000002", u"万科A", 7}, {u"000002", u"万科", 6}});
    enter_closing_price(prices, {u"000002", u"", u"7.5"}, kToday);
    EXPECT_EQ(rows_of(prices),
              (std::vector<Row>{{u"000002", u"万科A", 7.5}, {u"000002", u"万科", 6}}));
}

TEST(ClosingPriceEntry, ANewCodeIsAppendedAndASecondEntryChangesItsPrice) {
    ClosingPriceList prices;
    fill(prices, {{u"600000", u"浦发银行", 10.5}});
    EXPECT_EQ(enter_closing_price(prices, {u"600036", u"招商银行", u"12.1"}, kToday), std::nullopt);
    EXPECT_EQ(rows_of(prices),
              (std::vector<Row>{{u"600000", u"浦发银行", 10.5}, {u"600036", u"招商银行", 12.1}}));
    // The code is known by now, so "招行" is ignored and only the price moves from 12.1 to 12.3.
    enter_closing_price(prices, {u"600036", u"招行", u"12.3"}, kToday);
    EXPECT_EQ(rows_of(prices),
              (std::vector<Row>{{u"600000", u"浦发银行", 10.5}, {u"600036", u"招商银行", 12.3}}));
}

TEST(ClosingPriceEntry, TheTypedTextsAreCutAndStoredUnchecked) {
    // The price is cut to seven units before it is read: 1999.99 just fits, while 12345678 becomes
    // 1234567. Reading stops at the first character that cannot continue the number, so "1-2"
    // gives 1, and a text without a leading number gives 0. Spaces stay in the code and the name
    // but do not hinder the price, so " 2" reads as 2.
    const struct {
        ClosingPriceForm form;
        Row stored;
    } cases[] = {
        {{u"12345678", u"名称", u"1"}, {u"1234567", u"名称", 1}},
        {{u"600001", u"一二三四五六七八九十甲乙", u"1"}, {u"600001", u"一二三四五六七八九十甲", 1}},
        {{u"600001", u"名称", u"12.3456"}, {u"600001", u"名称", 12.3456}},
        {{u"600001", u"名称", u"1999.99"}, {u"600001", u"名称", 1999.99}},
        {{u"600001", u"名称", u"12345678"}, {u"600001", u"名称", 1234567}},
        {{u"600001", u"名称", u"-1.5"}, {u"600001", u"名称", -1.5}},
        {{u"600001", u"名称", u"1-2"}, {u"600001", u"名称", 1}},
        {{u"600001", u"名称", u"abc"}, {u"600001", u"名称", 0}},
        {{u"600001", u"名称", u"-"}, {u"600001", u"名称", 0}},
        {{u"600001", u"名称", u""}, {u"600001", u"名称", 0}},
        {{u"", u"", u"3"}, {u"", u"", 3}},
        {{u" 60 ", u" ", u" 2"}, {u" 60 ", u" ", 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.form.code) + "|" + to_utf8(c.form.name) + "|" +
                     to_utf8(c.form.price));
        // A new list for each case, because several share the code 600001: in a common list the
        // later ones would be updates and keep the first name.
        ClosingPriceList prices;
        EXPECT_EQ(enter_closing_price(prices, c.form, kToday), std::nullopt);
        EXPECT_EQ(rows_of(prices), std::vector<Row>{c.stored});
    }
}

TEST(ClosingPriceEntry, AnEmptyCodeFindsTheRecordWithTheEmptyCode) {
    ClosingPriceList prices;
    fill(prices, {{u"600000", u"浦发银行", 10.5}, {u"", u"无代码", 1}});
    // An empty code is looked up like any other, so it changes the nameless-code record instead of
    // adding a second; "其他" is ignored.
    enter_closing_price(prices, {u"", u"其他", u"2"}, kToday);
    EXPECT_EQ(rows_of(prices),
              (std::vector<Row>{{u"600000", u"浦发银行", 10.5}, {u"", u"无代码", 2}}));
}

TEST(ClosingPriceEntry, AFullListRefusesANewCodeButStillChangesAKnownOne) {
    ClosingPriceList prices;
    // The codes are the numbers from 0 up to one below the limit, so "new" is certain to be absent
    // and "65534" is the last record.
    for (size_t i = 0; i < kMaxRecords; ++i) {
        const std::string code = std::to_string(i);
        add_closing_price(prices, std::u16string(code.begin(), code.end()), u"", 1);
    }
    // Only an append needs room, so this is the path that can be refused; the list must keep its
    // size and hold no trace of the code.
    const auto refused = enter_closing_price(prices, {u"new", u"新股", u"5"}, kToday);
    EXPECT_EQ(refused, (UserMessage{u"收盘价记录已满(65535条)，不能再增加记录！", u"警告",
                                    MessageIcon::warning}));
    EXPECT_EQ(prices.size(), kMaxRecords);
    EXPECT_EQ(find_closing_price(prices, u"new"), nullptr);

    // The same full list accepts a known code, as an update adds no record; the price goes from 1
    // to 5.
    EXPECT_EQ(enter_closing_price(prices, {u"65534", u"", u"5"}, kToday), std::nullopt);
    // Asserted first, because the next line reads through the pointer.
    ASSERT_NE(find_closing_price(prices, u"65534"), nullptr);
    EXPECT_EQ(find_closing_price(prices, u"65534")->price, 5);
}

}  // namespace
}  // namespace pw
