/*
 * Exercises the currency table as plain data, with no screen involved: each test builds its own
 * table, applies an operation and reads back ids, sizes, the counter or a result code. The default
 * currencies get the ids 1 to 13 in list order, so the tests address them by number, such as 4 for
 * the yen. Two rules recur: new ids come from a counter that a removal does not wind back, and a
 * lookup returns the first record with the id.
 */
#include "currencies/currency_table.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/text_encoding.h"

namespace pw {
namespace {

TEST(DefaultCurrencies, AreTheThirteenDocumentedRates) {
    CurrencyTable currencies;
    // This entry must vanish: if it were kept the size would be 14, and if the counter were not
    // reset the first default would get id 2.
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
        // The expected id is raised before it is compared, so the first currency must have id 1; 0
        // is no currency's id.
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
    // The last currency goes, the case where an id derived from the size or from the highest id
    // present would come out as 13 again.
    currencies.remove(find_currency(currencies, 13));
    EXPECT_EQ(add_currency(currencies, u"卢布", 0.3)->id, 14u);
    EXPECT_EQ(find_currency(currencies, 13), nullptr);
    EXPECT_EQ(find_currency(currencies, 0), nullptr);
}

TEST(RestoreCurrency, KeepsTheStoredIdAndTheFirstOfEqualIdsIsFound) {
    CurrencyTable currencies;
    // Two restores move the counter from 40 to 42 although both records carry id 7: it counts
    // records and does not look at their ids.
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
    // The assert ends the test at the first refused addition instead of reporting every later one
    // as well.
    for (size_t i = 0; i < kMaxRecords; ++i) ASSERT_NE(add_currency(currencies, u"x", 1), nullptr);
    EXPECT_EQ(add_currency(currencies, u"y", 1), nullptr);
    EXPECT_EQ(currencies.size(), kMaxRecords);
}

TEST(CurrencyTable, AnExhaustedCounterIsRefusedRatherThanWrappingToIdZero) {
    CurrencyTable currencies;
    // One step below the maximum, so one addition still gets an id, 4294967295. The table then
    // holds a single record, which shows that the refusal comes from the counter and not from the
    // size.
    currencies.set_counter(std::numeric_limits<uint32_t>::max() - 1);
    const Currency* last = add_currency(currencies, u"甲", 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id, std::numeric_limits<uint32_t>::max());
    EXPECT_FALSE(currency_table_has_room(currencies));
    EXPECT_EQ(add_currency(currencies, u"乙", 1), nullptr);
    EXPECT_EQ(currencies.size(), 1u);
}

TEST(RestoreCurrency, ThroughItsOperationKeepsTheIdAndAdvancesTheCounter) {
    CurrencyTable currencies;
    const Currency* restored =
        restore_currency(currencies, {.id = 9, .name = u"卢布", .rate = 0.3});
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->id, 9u);
    // The counter goes from 0 to 1 whatever the restored id is, so the next new currency gets 2
    // and not 10.
    EXPECT_EQ(currencies.counter(), 1u);
    EXPECT_EQ(add_currency(currencies, u"比索", 0.7)->id, 2u);
}

TEST(CurrencyNameTaken, ComparesUnitByUnitAndSkipsTheEditedCurrency) {
    CurrencyTable currencies;
    create_default_currencies(currencies);
    Currency* yen = find_currency(currencies, 4);
    // With the yen excluded its own name is free, while the dollar's is still taken. A trailing
    // space or a mere prefix makes a different name.
    const struct {
        std::u16string name;
        const Currency* excluded;
        bool taken;
    } cases[] = {
        {u"美元", nullptr, true},  {u"美元", yen, true},       {u"日元", yen, false},
        {u"日元", nullptr, true},  {u"美元 ", nullptr, false}, {u"美", nullptr, false},
        {u"卢布", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        EXPECT_EQ(currency_name_taken(currencies, c.name, c.excluded), c.taken);
    }
}

TEST(UpdateCurrency, ReplacesNameAndRateAndKeepsIdAndPlace) {
    CurrencyTable currencies;
    create_default_currencies(currencies);
    Currency* yen = find_currency(currencies, 4);
    update_currency(*yen, u"日圆", 0.076);
    EXPECT_EQ(yen->id, 4u);
    EXPECT_EQ(yen->name, u"日圆");
    EXPECT_EQ(yen->rate, 0.076);
    // Compares addresses: the fourth place must hold the very same record, so an update may not
    // remove it and add it again.
    EXPECT_EQ(&*std::next(currencies.begin(), 3), yen);
}

TEST(DeleteCurrencyFromDialog, KeepsTheBaseCurrenciesAndRemovesAnyOther) {
    const struct {
        uint32_t id;
        CurrencyDeleteResult result;
    } cases[] = {
        {1, CurrencyDeleteResult::base_currency},
        {2, CurrencyDeleteResult::base_currency},
        {3, CurrencyDeleteResult::done},
        {13, CurrencyDeleteResult::done},
    };
    for (const auto& c : cases) {
        // A fresh table for each case, since a delete in one would spoil the size expected in the
        // next.
        CurrencyTable currencies;
        create_default_currencies(currencies);
        const Currency* currency = find_currency(currencies, c.id);
        SCOPED_TRACE(to_utf8(currency->name));
        EXPECT_EQ(delete_currency_from_dialog(currencies, currency), c.result);
        const bool kept = c.result != CurrencyDeleteResult::done;
        EXPECT_EQ(find_currency(currencies, c.id) != nullptr, kept);
        EXPECT_EQ(currencies.size(), kept ? 13u : 12u);
    }
}

TEST(DeleteCurrencyFromDialog, ACurrencyNotInTheTableIsMinusOne) {
    CurrencyTable currencies;
    create_default_currencies(currencies);
    // Equal to the default euro in id, name and rate, yet not a member: the table is searched for
    // the record itself, not for its contents.
    const Currency stranger{.id = 3, .name = u"欧元", .rate = 7.54};
    EXPECT_EQ(static_cast<int>(delete_currency_from_dialog(currencies, &stranger)), -1);
    EXPECT_EQ(static_cast<int>(delete_currency_from_dialog(currencies, nullptr)), -1);
    EXPECT_EQ(currencies.size(), 13u);
    EXPECT_EQ(static_cast<int>(CurrencyDeleteResult::base_currency), -2);
}

TEST(DeleteCurrencyFromDialog, ARenamedBaseCurrencyIsNoLongerOne) {
    CurrencyTable currencies;
    create_default_currencies(currencies);
    Currency* dollar = find_currency(currencies, 1);
    // Being a base currency depends on the name alone: id 1 loses the protection with its name,
    // and id 3 gains it by taking one of the two protected names.
    update_currency(*dollar, u"美金", 8.27);
    EXPECT_EQ(delete_currency_from_dialog(currencies, dollar), CurrencyDeleteResult::done);
    Currency* euro = find_currency(currencies, 3);
    update_currency(*euro, u"港元", 7.54);
    EXPECT_EQ(delete_currency_from_dialog(currencies, euro), CurrencyDeleteResult::base_currency);
}

}  // namespace
}  // namespace pw
