/*
 * Tests the path of a memo through its dialog without opening one: the first values of the form,
 * the reading of the typed notice, the check and the save. Most check tests use an empty list and
 * set only the form fields they are about. The last test runs the whole path twice, first for a
 * new memo and then for a change to it.
 */
#include "memos/memo_form.h"

#include <gtest/gtest.h>

#include "memos/memo_schedule.h"

namespace pw {
namespace {

// Has a time of day, so the new form is seen to take today's value unchanged and not cut to
// midnight.
const Date kToday = make_date_time(2003, 6, 15, 10, 20, 30);

// Throws if the check refused. The reference points into the result, which must outlive its use.
const MemoValues& values_of(const CheckResult<MemoValues, MemoField>& result) {
    return std::get<MemoValues>(result);
}

TEST(MemoFormOf, ANewMemoIsOneTimeTodayWithThreeDaysNotice) {
    const MemoForm form = memo_form_of(nullptr, kToday);
    EXPECT_EQ(form, (MemoForm{.start_date = kToday,
                              .end_date = kToday,
                              .periodicity_position = 0,
                              .advance_days = u"3",
                              .text = u""}));
}

TEST(MemoFormOf, AMemoShowsItsValues) {
    struct Case {
        uint16_t periodicity;
        // Codes 10 to 80 in steps of ten map to positions 0 to 7; the codes 0, 15 and 90 fit no
        // position and fall back to the first.
        int position;
    } cases[] = {{10, 0}, {20, 1}, {40, 3}, {80, 7}, {0, 0}, {15, 0}, {90, 0}};
    for (const Case& c : cases) {
        const Memo memo{.start_date = make_date(2003, 1, 28),
                        .end_date = make_date(2003, 3, 31),
                        .next_date = make_date(2003, 2, 4),
                        .periodicity = c.periodicity,
                        .advance_days = 65535,
                        .text = u"交房租\r\n带钥匙"};
        EXPECT_EQ(memo_form_of(&memo, kToday), (MemoForm{.start_date = make_date(2003, 1, 28),
                                                         .end_date = make_date(2003, 3, 31),
                                                         .periodicity_position = c.position,
                                                         .advance_days = u"65535",
                                                         .text = u"交房租\r\n带钥匙"}))
            << c.periodicity;
    }
}

// Reading skips a leading space and stops at the first character that does not belong to a whole
// number, so "7天" gives 7 and "2.9" gives 2. The last entry is too large even for 32 bits and
// still ends at the upper limit.
TEST(ReadAdvanceDays, TakesAnUnsignedWholeNumberThatTheRecordHolds) {
    struct Case {
        std::u16string_view typed;
        uint16_t days;
    } cases[] = {
        {u"3", 3},    {u"0", 0},         {u"", 0},          {u"abc", 0},
        {u" 12", 12}, {u"7天", 7},       {u"2.9", 2},       {u"+5", 5},
        {u"-5", 0},   {u"65535", 65535}, {u"65536", 65535}, {u"99999999999", 65535},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_advance_days(c.typed), c.days) << c.days;
    }
}

TEST(CheckMemoForm, GivesTheTypedValuesUnchecked) {
    MemoList memos;
    const MemoForm form{.start_date = make_date(2003, 6, 20),
                        .end_date = make_date(2003, 6, 1),
                        .periodicity_position = 3,
                        .advance_days = u"",
                        .text = u""};
    const auto result = check_memo_form(memos, form, nullptr);
    ASSERT_TRUE(std::holds_alternative<MemoValues>(result));
    const MemoValues& values = values_of(result);
    EXPECT_EQ(values.start_date, make_date(2003, 6, 20));
    EXPECT_EQ(values.end_date, make_date(2003, 6, 1)) << "an end before the start is kept";
    EXPECT_EQ(values.periodicity, 40);
    EXPECT_EQ(values.advance_days, 0);
    EXPECT_EQ(values.text, u"");
}

// The reverse of the mapping above: position 0 gives 10 and position 7 gives 80.
TEST(CheckMemoForm, TakesThePeriodicityCodeOfThePosition) {
    MemoList memos;
    for (int position = 0; position < 8; ++position) {
        const auto result = check_memo_form(memos, {.periodicity_position = position}, nullptr);
        EXPECT_EQ(values_of(result).periodicity, (position + 1) * 10) << position;
    }
}

TEST(CheckMemoForm, TakesTheFirst1023UnitsOfTheText) {
    MemoList memos;
    std::u16string text(1024, u'记');
    // Index 1022 is the last unit kept. With the marker there, a cut one unit short or one unit
    // long would show in the size or the last unit.
    text[1022] = u'尾';
    const auto result = check_memo_form(memos, {.text = text}, nullptr);
    EXPECT_EQ(values_of(result).text.size(), 1023u);
    EXPECT_EQ(values_of(result).text.back(), u'尾');
}

// Fills the list with 65,535 empty memos. The same form is then refused as a new memo but accepted
// as a change to the first one, so the refusal depends on the editing pointer and not on the
// fields.
TEST(CheckMemoForm, RefusesANewMemoWhenTheListIsFullButNotAChange) {
    MemoList memos;
    while (!memos.full()) add_memo(memos, {});
    const MemoForm form = memo_form_of(nullptr, kToday);
    const auto refused = check_memo_form(memos, form, nullptr);
    ASSERT_TRUE(std::holds_alternative<Refusal<MemoField>>(refused));
    EXPECT_EQ(
        std::get<Refusal<MemoField>>(refused),
        (Refusal<MemoField>{{u"记事已满(65535条)，不能再增加记事！", u"警告", MessageIcon::warning},
                            MemoField::text}));
    EXPECT_TRUE(std::holds_alternative<MemoValues>(check_memo_form(memos, form, &memos.front())));
}

TEST(SaveMemo, AddsANewMemoOrChangesTheEditedOne) {
    MemoList memos;
    // The position is left at 0, which makes a one-time memo; a single acknowledgement is then
    // enough to finish it.
    Memo* added = save_memo(memos,
                            values_of(check_memo_form(memos,
                                                      {.start_date = make_date(2003, 1, 1),
                                                       .end_date = make_date(2003, 1, 1),
                                                       .advance_days = u"3",
                                                       .text = u"交房租"},
                                                      nullptr)),
                            nullptr);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(memos.size(), 1u);
    acknowledge_reminder(*added);
    ASSERT_EQ(added->finished, 1);

    // Editing a finished memo makes it active again, its next reminder on the start date.
    MemoForm form = memo_form_of(added, kToday);
    form.start_date = make_date(2003, 7, 1);
    form.end_date = make_date(2003, 12, 31);
    form.periodicity_position = 3;
    // The same pointer and an unchanged size show that the memo was changed in place and not added
    // again.
    EXPECT_EQ(save_memo(memos, values_of(check_memo_form(memos, form, added)), added), added);
    EXPECT_EQ(memos.size(), 1u);
    EXPECT_EQ(added->finished, 0);
    EXPECT_EQ(added->next_date, make_date(2003, 7, 1));
    EXPECT_EQ(added->end_date, make_date(2003, 12, 31));
    EXPECT_EQ(added->periodicity, 40);
    EXPECT_EQ(added->advance_days, 3);
    EXPECT_EQ(added->text, u"交房租");
}

}  // namespace
}  // namespace pw
