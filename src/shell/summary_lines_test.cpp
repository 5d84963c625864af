/*
 * Checks which lines summary_lines returns for a ShellState: their texts, rectangles, colours and
 * alignments. state_of fills in the book, the screen kind and the screen total, and tests that
 * need more set further figures or a list range before the call. Results are read by index, so the
 * order of the lines is tested along with their content. Whole lines are compared where place and
 * colour matter, texts alone elsewhere.
 */
#include "shell/summary_lines.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Short names let the rectangles read as offsets from the right and bottom edges: with 240 by 294,
// {W - 150, H - 50, W - 10, H - 35} is {90, 244, 230, 259}.
constexpr int W = kClientWidth;
constexpr int H = kClientHeight;

// What is not passed in keeps ShellState's defaults, and some cases rest on that: no price day is
// set and the list has its default range.
ShellState state_of(ActiveBook book, ScreenKind kind, double total) {
    ShellState state;
    state.active_book = book;
    state.screen_kind = kind;
    state.figures.screen_total = total;
    return state;
}

TEST(SummaryLines, OneFigureUnderEachList) {
    // The figure's sign picks the colour: -150.5 and -1 come out red, 1827 and 12.345 black. The
    // reminder line is red although its total is 0. 12.345 must read 12.35, rounded to two
    // decimals.
    struct Case {
        const char* what;
        ShellState state;
        SummaryLine line;
    } const cases[] = {
        {"household accounts",
         state_of(ActiveBook::household, ScreenKind::account_list, -150.5),
         {u"余额合计:-150.50",
          {W - 150, H - 50, W - 10, H - 35},
          LineColour::red,
          LineAlignment::right}},
        {"securities accounts",
         state_of(ActiveBook::securities, ScreenKind::account_list, 1827),
         {u"余额按人民币合计:1827.00",
          {0, H - 55, W - 20, H - 40},
          LineColour::black,
          LineAlignment::right}},
        {"household records",
         state_of(ActiveBook::household, ScreenKind::household_records, 12.345),
         {u"收支合计:12.35",
          {W - 150, H - 50, W - 10, H - 35},
          LineColour::black,
          LineAlignment::right}},
        {"securities account",
         state_of(ActiveBook::securities, ScreenKind::securities_account, -1),
         {u"现金余额:-1.00",
          {W - 150, H - 50, W - 10, H - 35},
          LineColour::red,
          LineAlignment::right}},
        {"reminders",
         state_of(ActiveBook::household, ScreenKind::reminders, 0),
         {u"别忘了您近日要做的事情!", {10, 25, W, 50}, LineColour::red, LineAlignment::centre}},
    };
    for (const Case& c : cases) {
        const auto lines = summary_lines(c.state, u"出品");
        // The size is asserted first because the test then stops before reading lines[0] of an
        // empty result. One line, equal to the expected one, also shows that the caption passed in
        // is not painted on these screens.
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0], c.line) << c.what;
    }
    // A category list paints nothing, even with a total of 5 in its figures.
    EXPECT_TRUE(
        summary_lines(state_of(ActiveBook::household, ScreenKind::category_list, 5), u"").empty());
}

// The exchange rates list fills the client area: it paints no figure of the screen before it,
// not even the day of the holdings' prices.
TEST(SummaryLines, TheExchangeRatesShowNoFigure) {
    // Both the total and the price day are set, so an empty result cannot come from figures that
    // were missing.
    ShellState state = state_of(ActiveBook::household, ScreenKind::exchange_rates, 75);
    state.figures.oldest_price_day = make_date(2026, 3, 5);
    EXPECT_TRUE(summary_lines(state, u"").empty());
}

// Under the holdings: the day of their oldest price, when any are listed.
TEST(SummaryLines, TheSecuritiesAccountSaysHowCurrentItsPricesAre) {
    ShellState state = state_of(ActiveBook::securities, ScreenKind::securities_account, 1);
    EXPECT_EQ(summary_lines(state, u"").size(), 1u) << "no holding is listed";
    state.figures.oldest_price_day = make_date(2026, 3, 5);
    const auto lines = summary_lines(state, u"");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], (SummaryLine{u"收盘价: 2026-03-05",
                                     {5, H - 68, W - 5, H - 53},
                                     LineColour::black,
                                     LineAlignment::left}));
    // A default Date still counts as a price day being present: the line stays and says the date
    // is unknown, whereas the unset field at the start of the test gave no line.
    state.figures.oldest_price_day = Date{};
    EXPECT_EQ(summary_lines(state, u"")[1].text, u"收盘价: 日期不详");
    // The price day stays set and only the screen changes, so it is the screen kind that drops the
    // line.
    state.screen_kind = ScreenKind::trade_list;
    for (const SummaryLine& line : summary_lines(state, u""))
        EXPECT_FALSE(line.text.starts_with(u"收盘价")) << "only under the holdings";
}

TEST(SummaryLines, TheMainScreenKeepsTheLastScreensFiguresInBlack) {
    // With the account list as the last screen and a total of 0, the main screen shows the maker's
    // caption instead of a sum.
    const auto first_start = summary_lines(
        state_of(ActiveBook::main_screen, ScreenKind::account_list, 0), u"澜岫软件 出品");
    ASSERT_EQ(first_start.size(), 1u);
    // Colour and alignment are left to SummaryLine's defaults, black and right.
    EXPECT_EQ(first_start[0], (SummaryLine{u"澜岫软件 出品", {W - 190, H - 55, W - 70, H - 40}}));

    // In the household book a total of -20 would be red; here only the active book differs.
    const auto back =
        summary_lines(state_of(ActiveBook::main_screen, ScreenKind::household_records, -20), u"");
    EXPECT_EQ(back[0].text, u"收支合计:-20.00");
    EXPECT_EQ(back[0].colour, LineColour::black) << "black on the main screen even when negative";

    const auto reminders =
        summary_lines(state_of(ActiveBook::main_screen, ScreenKind::reminders, 0), u"");
    EXPECT_EQ(reminders[0].colour, LineColour::red) << "the reminder line stays red";
}

TEST(SummaryLines, ReportsAddTheirRangeAndTotals) {
    // The order expected is the screen total, the range, then income and expense. The total and
    // the range share the row from H - 50 to H - 35, one at the right and one at the left.
    ShellState report = state_of(ActiveBook::household, ScreenKind::category_report, 30);
    report.list.range = ListRange::today;
    report.figures.report_income_total = 100;
    report.figures.report_expense_total = -70;
    const auto lines = summary_lines(report, u"");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, u"总计:30.00");
    EXPECT_EQ(
        lines[1],
        (SummaryLine{
            u"本日记录", {5, H - 50, W - 100, H - 35}, LineColour::blue, LineAlignment::left}));
    EXPECT_EQ(lines[2], (SummaryLine{u"收入总计:100.00",
                                     {5, H - 100, W - 100, H - 85},
                                     LineColour::black,
                                     LineAlignment::left}));
    EXPECT_EQ(lines[3], (SummaryLine{u"支出总计:-70.00",
                                     {5, H - 74, W - 100, H - 59},
                                     LineColour::black,
                                     LineAlignment::left}));

    // The trade count is a whole number without decimals, while the amounts carry two. Count and
    // dividends share a row, and their rectangles overlap from W - 150 to W - 100, dots 90 to 140,
    // so the rectangles alone do not keep the texts apart.
    ShellState profit = state_of(ActiveBook::securities, ScreenKind::profit_and_loss, 5000);
    profit.list.range = ListRange::this_month;
    profit.figures.period_fees = 56;
    profit.figures.trade_count = 3;
    profit.figures.period_dividends = 200;
    profit.figures.period_profit = -12.5;
    const auto pl = summary_lines(profit, u"");
    ASSERT_EQ(pl.size(), 6u);
    EXPECT_EQ(pl[0].text, u"成交金额:5000.00");
    EXPECT_EQ(pl[1].text, u"本月记录");
    EXPECT_EQ(pl[2].text, u"本期费用:56.00");
    EXPECT_EQ(
        pl[3],
        (SummaryLine{
            u"交易数量:3", {5, H - 74, W - 100, H - 59}, LineColour::black, LineAlignment::left}));
    EXPECT_EQ(pl[4], (SummaryLine{u"本期红利:200.00",
                                  {W - 150, H - 74, W - 10, H - 59},
                                  LineColour::black,
                                  LineAlignment::right}));
    EXPECT_EQ(pl[5], (SummaryLine{u"本期盈亏:-12.50",
                                  {W - 150, H - 100, W - 10, H - 85},
                                  LineColour::red,
                                  LineAlignment::right}));

    // The range is not set here, so the default one must read as all records.
    ShellState trades = state_of(ActiveBook::securities, ScreenKind::trade_list, 10);
    const auto tl = summary_lines(trades, u"");
    ASSERT_EQ(tl.size(), 2u);
    EXPECT_EQ(tl[0].text, u"现金余额:10.00");
    EXPECT_EQ(tl[1].text, u"全部记录");
}

}  // namespace
}  // namespace pw
