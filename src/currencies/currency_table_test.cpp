#include "currencies/currency_table.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(DefaultCurrencies, AreTheThirteenDocumentedRates) {
    CurrencyTable currencies;
    add_currency(currencies, u"旧", 1.0);
    create_default_currencies(currencies);
    const std::pair<std::u16string, double> expected[] = {
        {u"美元", 8.27},   {u"港元", 1.06},     {u"欧元", 7.54},      {u"日元", 0.08},
        {u"英镑", 12.15},  {u"马克", 3.86},     {u"法国法郎", 1.15},  {u"加拿大元", 5.5},
        {u"荷兰盾", 3.42}, {u"瑞士法郎", 4.83}, {u"澳大利亚元", 4.7}, {u"新加坡元", 4.77},
        {u"台币", 0.27},
    };
    ASSERT_EQ(currencies.size(), 13u);
    uint32_t id = 0;
    auto currency = currencies.begin();
    for (const auto& [name, rate] : expected) {
        EXPECT_EQ(currency->id, ++id);
        EXPECT_EQ(currency->name, name);
        EXPECT_EQ(currency->rate, rate);
        ++currency;
    }
    EXPECT_EQ(currencies.counter(), 13u);
}

TEST(CurrencyTable, IdsAreNotReusedAfterARemoval) {
    CurrencyTable currencies;
    create_default_currencies(currencies);
    currencies.remove(find_currency(currencies, 13));
    EXPECT_EQ(add_currency(currencies, u"卢布", 0.3)->id, 14u);
    EXPECT_EQ(find_currency(currencies, 13), nullptr);
    EXPECT_EQ(find_currency(currencies, 0), nullptr);
}

TEST(RestoreCurrency, KeepsTheStoredIdAndTheFirstOfEqualIdsIsFound) {
    CurrencyTable currencies;
    currencies.set_counter(40);
    currencies.restore({.id = 7, .name = u"甲", .rate = 1});
    currencies.restore({.id = 7, .name = u"乙", .rate = 2});
    EXPECT_EQ(currencies.counter(), 42u);
    EXPECT_EQ(find_currency(currencies, 7)->name, u"甲");
    currencies.remove(find_currency(currencies, 7));
    EXPECT_EQ(find_currency(currencies, 7)->name, u"乙");
}

TEST(CurrencyTable, RefusesTheRecordAfter65535) {
    CurrencyTable currencies;
    for (size_t i = 0; i < kMaxRecords; ++i) ASSERT_NE(add_currency(currencies, u"x", 1), nullptr);
    EXPECT_EQ(add_currency(currencies, u"y", 1), nullptr);
    EXPECT_EQ(currencies.size(), kMaxRecords);
}

}  // namespace
}  // namespace pw
