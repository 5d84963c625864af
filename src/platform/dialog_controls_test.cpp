/*
 * Checks template controls through the public interface of DeviceDialog, which finds each by its
 * id. The fixture builds a device window and, on its screen, a dialog from every_kind(); the tests
 * then set values and read them back, reaching for the Qt widget itself where the dialog has no
 * matching call. ui_seam scripting is switched on before each fixture test and off after it. The
 * last test builds its own window and dialog to check placement.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabBar>

#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/ui_seam.h"

namespace pw {
namespace {

using namespace control_style;

// Unscoped with int beneath, so the names pass directly as control ids; they count up from 1001 to
// kFigure at 1014.
enum : int {
    kCash = 1001,
    kBank,
    kShares,
    kFunds,
    kConfirm,
    kKinds,
    kNames,
    kMemo,
    kYears,
    kProgress,
    kDay,
    kTabs,
    kAmount,
    kFigure,
};

// Holds at least one control of each kind except button and icon. The trailing 1 on kShares and
// kFunds puts them in radio group 1, while kCash and kBank stay in the default group 0.
DialogTemplate every_kind() {
    return {
        .number = 900,
        .caption = u"控件",
        .width = 137,
        .height = 168,
        .controls = {
            group_box(u"帐户", {2, 2, 133, 30}), radio_button(kCash, u"现金", {4, 10, 40, 10}),
            radio_button(kBank, u"银行", {46, 10, 40, 10}),
            radio_button(kShares, u"股票", {4, 20, 40, 10}, 1),
            radio_button(kFunds, u"基金", {46, 20, 40, 10}, 1),
            check_box(kConfirm, u"提醒", {90, 10, 40, 10}), drop_down_list(kKinds, {4, 34, 60, 40}),
            combo_box(kNames, {70, 34, 60, 40}, 6), multi_line_edit(kMemo, {4, 50, 129, 30}, 10),
            up_down(kYears, {4, 84, 40, 12}), progress_bar(kProgress, {50, 84, 80, 12}),
            date_picker(kDay, {4, 100, 70, 12}, 0, u"yyyy年M月d日"),
            tab_control(kTabs, {4, 116, 129, 14}), edit(kAmount, {4, 134, 60, 12}, 10),
            label(kFigure, u"12.00", {70, 134, 60, 12}, right_aligned)}};
}

class DialogControlsTest : public ::testing::Test {
  protected:
    void SetUp() override { ui_seam::start_scripting(); }
    void TearDown() override { ui_seam::stop_scripting(); }
    // The order of these two members matters: the dialog needs the window's screen when built, and
    // must be destroyed before the window, which would otherwise delete it as its child.
    DeviceWindow window{QStringLiteral("test")};
    DeviceDialog dialog{window.screen(), every_kind()};
};

TEST_F(DialogControlsTest, RadioButtonsExcludeEachOtherWithinTheirGroupOnly) {
    dialog.check(kCash, true);
    dialog.check(kShares, true);
    // Must clear kCash in group 0 and leave kShares in group 1 alone, though all four buttons
    // share one parent dialog.
    dialog.check(kBank, true);
    EXPECT_FALSE(dialog.is_checked(kCash));
    EXPECT_TRUE(dialog.is_checked(kBank));
    EXPECT_TRUE(dialog.is_checked(kShares)) << "another group";
    dialog.check(kConfirm, true);
    EXPECT_TRUE(dialog.is_checked(kConfirm));
    dialog.check(kConfirm, false);
    EXPECT_FALSE(dialog.is_checked(kConfirm));
}

TEST_F(DialogControlsTest, ItemsCarryValuesAndACombosListStaysInTextOrder) {
    int changes = 0;
    dialog.on_selection_change(kKinds, [&] { ++changes; });
    dialog.add_item(kKinds, QStringLiteral("支出"), 2);
    dialog.add_item(kKinds, QStringLiteral("收入"), 1);
    EXPECT_EQ(dialog.selected_value(kKinds), 2) << "the first item is chosen when added";
    // select takes a position, while selected_value gives the value stored with the item: position
    // 0 holds 2 and position 1 holds 1.
    dialog.select(kKinds, 1);
    EXPECT_EQ(dialog.selected_value(kKinds), 1);
    EXPECT_EQ(dialog.selected_text(kKinds), QStringLiteral("收入"));
    // One change comes from the first item being chosen as it is added, one from select; more are
    // tolerated.
    EXPECT_GE(changes, 2);

    for (const auto& [name, value] : {std::pair{"b", 20}, {"c", 30}, {"a", 10}})
        dialog.add_item(kNames, QString::fromLatin1(name), value);
    // Added as b, c, a but listed as a, b, c, so position 0 is "a", and its value 10 must have
    // moved with it.
    dialog.select(kNames, 0);
    EXPECT_EQ(dialog.selected_text(kNames), QStringLiteral("a"));
    EXPECT_EQ(dialog.selected_value(kNames), 10);
    dialog.set_text(kNames, QStringLiteral("typed in"));
    EXPECT_EQ(dialog.text(kNames), QStringLiteral("typed ")) << "six characters at most";
}

TEST_F(DialogControlsTest, ARightAlignedLabelKeepsItsFigureAtTheRight) {
    const auto* figure = qobject_cast<QLabel*>(dialog.control(kFigure));
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->alignment() & Qt::AlignRight);
}

TEST_F(DialogControlsTest, AMultiLineEditIsCutAtItsLimit) {
    dialog.set_text(kMemo, QStringLiteral("第一行\n第二行很长很长"));
    // The line break counts towards the limit of 10: three characters, the break, then six of the
    // seven on the second line.
    EXPECT_EQ(dialog.text(kMemo), QStringLiteral("第一行\n第二行很长很"));
}

TEST_F(DialogControlsTest, UpDownAndProgressKeepToTheirRange) {
    dialog.set_range(kYears, 1, 30);
    dialog.set_value(kYears, 45);
    EXPECT_EQ(dialog.value(kYears), 30);
    dialog.set_range(kProgress, 0, 200);
    dialog.set_value(kProgress, 50);
    // The value is kept in the units of the range: 50 out of 200 reads back as 50, not as a
    // percentage.
    EXPECT_EQ(dialog.value(kProgress), 50);
}

TEST_F(DialogControlsTest, ADatePickerShowsItsDisplayFormat) {
    dialog.set_date(kDay, make_date(2003, 2, 5));
    // The single M and d in the format give month and day without leading zeros. Reading the text
    // property avoids a cast to the picker's class.
    EXPECT_EQ(dialog.control(kDay)->property("text").toString(), QStringLiteral("2003年2月5日"));
    EXPECT_EQ(dialog.date(kDay), make_date(2003, 2, 5));
}

TEST_F(DialogControlsTest, ATabChangeReportsTheTabLeftThenTheTabShown) {
    std::vector<std::string> events;
    // Filled before the handlers are attached, so the first tab becoming current is not among the
    // recorded events.
    dialog.set_items(kTabs, {QStringLiteral("深市股票"), QStringLiteral("深市基金"),
                             QStringLiteral("沪市股票")});
    dialog.on_tab_changing(kTabs, [&](int leaving) {
        events.push_back("leaving " + std::to_string(leaving) + " for " +
                         std::to_string(dialog.selected(kTabs)));
    });
    dialog.on_tab_changed(kTabs,
                          [&](int now) { events.push_back("showing " + std::to_string(now)); });
    dialog.select(kTabs, 2);
    // Changes the tab on the widget itself, past the dialog, and must be reported just as select
    // is. In both cases selected() already gives the new tab while the leaving handler runs.
    qobject_cast<QTabBar*>(dialog.control(kTabs))->setCurrentIndex(1);
    EXPECT_EQ(events, (std::vector<std::string>{"leaving 0 for 2", "showing 2", "leaving 2 for 1",
                                                "showing 1"}));
}

TEST_F(DialogControlsTest, FocusHandlersRunWhenTheControlGetsTheFocus) {
    int focused = 0;
    dialog.on_focus(kAmount, [&] { ++focused; });
    dialog.focus(kMemo);
    EXPECT_EQ(focused, 0);
    dialog.focus(kAmount);
    // The control already has the focus, so this second call must not run the handler again.
    dialog.focus(kAmount);
    EXPECT_EQ(focused, 1) << "once per arrival";
    dialog.focus(kMemo);
    dialog.focus(kAmount);
    EXPECT_EQ(focused, 2);
}

TEST(DeviceDialog, ADialogThatIsNotFullScreenStandsAtItsOwnPlace) {
    DeviceWindow window(QStringLiteral("test"));
    const DialogTemplate memo_like{.number = 901,
                                   .caption = u"备忘",
                                   .width = 137,
                                   .height = 100,
                                   .controls = {edit(kAmount, {4, 4, 60, 12}, 10)},
                                   .full_screen = false,
                                   .x = 0,
                                   .y = 15};
    DeviceDialog dialog(window.screen(), memo_like);
    // Units become pixels at 7/4, rounded down: y 15 gives 26, width 137 gives 239 and height 100
    // gives 175. The other 26 in the height is a strip at the dialog's top, which is why the
    // control, 4 units or 7 pixels down, sits at 26 + 7 within the dialog.
    EXPECT_EQ(dialog.geometry(), QRect(0, 26, 239, 26 + 175));
    EXPECT_EQ(dialog.control(kAmount)->mapTo(&dialog, QPoint(0, 0)), QPoint(7, 26 + 7));
}

}  // namespace
}  // namespace pw
