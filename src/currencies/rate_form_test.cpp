/*
 * Checks the logic behind the rate dialog without opening one: forms go through check_rate_form,
 * and the tests that change the table pass the resulting CurrencyToSave on to save_currency. The
 * fixture fills a fresh table with the default currencies for each test, so the expected ids and
 * sizes follow from that set and from what the test adds or removes. An empty refusal text stands
 * for an accepted form. The delete messages need no table and are compared directly.
 */
#include "currencies/rate_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/text_encoding.h"

namespace pw {
namespace {

// The tests rely on the defaults holding 日元 and 美元 but not 卢布, which serves as the free name.
class RateFormTest : public ::testing::Test {
  protected:
    void SetUp() override { create_default_currencies(currencies); }
    // Null when no currency has the name. The pointer leads into the table itself, so a test can
    // change the stored currency through it.
    Currency* named(std::u16string_view name) {
        for (Currency& c : currencies)
            if (c.name == name) return &c;
        return nullptr;
    }
    // The rate a form stores when it passes the checks.
    double stored_rate(std::u16string rate) {
        // A free name and no edited currency leave the rate as the one thing that varies. A
        // refusal fails the expectation and gives -1, a rate no caller expects.
        const auto checked = check_rate_form(currencies, {u"卢布", std::move(rate)}, nullptr);
        const auto* values = std::get_if<CurrencyToSave>(&checked);
        EXPECT_NE(values, nullptr);
        return values ? values->rate : -1;
    }

    CurrencyTable currencies;
};

TEST_F(RateFormTest, RefusalsComeInTheirOrderWithTheirCaptions) {
    const struct {
        RateForm form;
        bool editing_yen;
        std::u16string refusal;  // empty: accepted
        std::u16string caption;
    } cases[] = {
        {{u"", u"1"}, false, u"请输入货币名称和汇率!", u"提醒"},
        {{u"   ", u"1"}, false, u"请输入货币名称和汇率!", u"提醒"},
        {{u"美元", u""}, false, u"请输入货币名称和汇率!", u"提醒"},
        {{u"卢布", u""}, false, u"请输入货币名称和汇率!", u"提醒"},
        {{u"卢布", u"  "}, false, u"请输入货币名称和汇率!", u"提醒"},
        {{u"美元", u"1"}, false, u"该货币名称已经存在，请重新输入货币名称!", u"警告"},
        {{u"美元", u"1"}, true, u"该货币名称已经存在，请重新输入货币名称!", u"警告"},
        {{u"日元", u"0.08"}, true, u"", u""},
        {{u"卢布", u"abc"}, false, u"", u""},
        {{u"\u3000", u"1"}, false, u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.form.name) + "|" + to_utf8(c.form.rate));
        const auto checked =
            check_rate_form(currencies, c.form, c.editing_yen ? named(u"日元") : nullptr);
        const auto* refused = std::get_if<Refusal<RateField>>(&checked);
        EXPECT_EQ(refused ? refused->message.text : u"", c.refusal);
        if (!refused) continue;
        EXPECT_EQ(refused->message.caption, c.caption);
        EXPECT_EQ(refused->message.icon, MessageIcon::warning);
        EXPECT_EQ(refused->field, RateField::name);
    }
}

TEST_F(RateFormTest, RatesAreReadAsTypedNumbersAndNeverInfiniteOrNan) {
    // "7.5x" keeps its leading 7.5, while the hexadecimal "0x1p3" gives 0 and not 8. "1e400" is
    // too large for a double and "1e-400" too small; both give 0.
    const struct {
        std::u16string text;
        double rate;
    } cases[] = {
        {u"0.076", 0.076}, {u" 5.5", 5.5}, {u"12.", 12},  {u"-3", -3},    {u"7.5x", 7.5},
        {u"abc", 0},       {u"-", 0},      {u".", 0},     {u"1e400", 0},  {u"1e-400", 0},
        {u"inf", 0},       {u"nan", 0},    {u"0x1p3", 0}, {u"1e3", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.text));
        const double rate = stored_rate(c.text);
        EXPECT_TRUE(std::isfinite(rate));
        EXPECT_EQ(rate, c.rate);
    }
    const double pasted = stored_rate(u"12345678901234567890");
    EXPECT_TRUE(std::isfinite(pasted));
    EXPECT_DOUBLE_EQ(pasted, 12345678901234567890.0);
    EXPECT_EQ(stored_rate(u"1" + std::u16string(400, u'0')), 0) << "past the largest double";
}

TEST_F(RateFormTest, TheFormShowsTwoDecimalsSoAnUnchangedEditStoresTheRoundedRate) {
    Currency* yen = named(u"日元");
    EXPECT_EQ(rate_form_of(yen), (RateForm{u"日元", u"0.08"}));
    EXPECT_EQ(rate_form_of(nullptr), (RateForm{u"", u"0"}));

    yen->rate = 0.076;
    const RateForm shown = rate_form_of(yen);
    EXPECT_EQ(shown.rate, u"0.08");
    const auto checked = check_rate_form(currencies, shown, yen);
    EXPECT_EQ(save_currency(currencies, std::get<CurrencyToSave>(checked)), yen);
    EXPECT_EQ(yen->rate, 0.08);
    EXPECT_EQ(yen->name, u"日元");
    // The old id and the unchanged size show that the edit went into the same row instead of
    // adding one.
    EXPECT_EQ(yen->id, 4u);
    EXPECT_EQ(currencies.size(), 13u);
}

TEST_F(RateFormTest, ANewCurrencyGoesLastWithTheNextIdEvenAfterDeletions) {
    // Thirteen defaults less two leave eleven, yet the next id is 14: it comes from the counter,
    // which a removal does not lower, and not from the size.
    currencies.remove(named(u"台币"));
    currencies.remove(named(u"新加坡元"));
    const auto checked = check_rate_form(currencies, {u"卢布", u"0.3"}, nullptr);
    const Currency* added = save_currency(currencies, std::get<CurrencyToSave>(checked));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->id, 14u);
    EXPECT_EQ(added->rate, 0.3);
    EXPECT_EQ(&*std::prev(currencies.end()), added);
}

TEST_F(RateFormTest, AFullTableRefusesANewCurrencyButNotAChange) {
    const std::u16string full = u"货币种类已满(65535个)，不能再增加货币种类！";
    // An accepted form gives an empty UserMessage, so its text compares equal to u"".
    const auto refusal_text = [&](const RateForm& form, Currency* editing) {
        const auto checked = check_rate_form(currencies, form, editing);
        const auto* refused = std::get_if<Refusal<RateField>>(&checked);
        return refused ? refused->message : UserMessage{};
    };
    while (!currencies.full()) add_currency(currencies, u"x", 1);
    EXPECT_EQ(refusal_text({u"卢布", u"1"}, nullptr),
              (UserMessage{full, u"警告", MessageIcon::warning}));
    EXPECT_EQ(refusal_text({u"日圆", u"1"}, named(u"日元")).text, u"");

    // After the reset the table has places again, so this refusal comes from the used-up counter
    // alone.
    currencies.reset();
    currencies.set_counter(std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(refusal_text({u"卢布", u"1"}, nullptr).text, full) << "no id left";
    EXPECT_EQ(refusal_text({u"", u"1"}, nullptr).text, u"请输入货币名称和汇率!")
        << "the blank test still comes first";
}

TEST(DeleteCurrencyMessages, OnlyABaseCurrencyIsRefusedAloud) {
    EXPECT_EQ(delete_currency_question(),
              (UserMessage{u"将删除此货币种类,确实要删除吗!", u"信息", MessageIcon::warning}));
    EXPECT_EQ(delete_currency_message(CurrencyDeleteResult::base_currency),
              (UserMessage{u"基础货币种类，不能删除!", u"警告", MessageIcon::warning}));
    EXPECT_EQ(delete_currency_message(CurrencyDeleteResult::done), std::nullopt);
    EXPECT_EQ(delete_currency_message(CurrencyDeleteResult::not_in_table), std::nullopt);
}

}  // namespace
}  // namespace pw
