/*
 * Turns the shell's state into the lines of text painted over a screen, each with its rectangle,
 * colour and alignment; it paints nothing and takes the figures as they are. summary_lines puts
 * the main line first, where the screen has one, then adds the extra lines of the screen kind.
 * Positions are offsets from the width and height passed in, mostly from the right and bottom
 * edges, so the lines follow the size of the area.
 */
#include "shell/summary_lines.h"

#include <optional>

#include "common/number_text.h"

namespace pw {
namespace {

std::u16string labelled(std::u16string_view label, double figure) {
    return std::u16string(label) + money_text(figure);
}

// Also names the whole list for a value outside the enumeration, since both cases reach the last
// return.
std::u16string_view range_name(ListRange range) {
    switch (range) {
        case ListRange::today:
            return u"本日记录";
        case ListRange::this_month:
            return u"本月记录";
        case ListRange::all:
            break;
    }
    return u"全部记录";
}

// How current the holdings' values are: the day of their oldest closing price.
std::u16string price_day_text(const Date& day) {
    // A year of 0 stands for a day that is not known, and is worded so instead of being printed as
    // a date.
    return u"收盘价: " + (day.year == 0 ? std::u16string(u"日期不详") : padded_date_text(day));
}

// The usual place of a screen's one figure, right-aligned at the foot of the list.
LineRect total_rect(int w, int h) {
    // Left, top, right, bottom: an area of 240 by 300 gives 90, 250, 230, 265, a box 140 wide and
    // 15 high.
    return {w - 150, h - 50, w - 10, h - 35};
}

// Carries no colour, which main_line_colour decides from the state alone.
struct MainLine {
    std::u16string text;
    LineRect rect;
    LineAlignment alignment = LineAlignment::right;
};

std::optional<MainLine> main_line(const ShellState& state, std::u16string_view maker_caption, int w,
                                  int h) {
    const double total = state.figures.screen_total;
    switch (state.screen_kind) {
        case ScreenKind::account_list:
            // One kind serves three books: the household total, the securities total in yuan, and
            // otherwise the maker's caption, which shows no figure.
            if (state.active_book == ActiveBook::household) {
                return MainLine{labelled(u"余额合计:", total), total_rect(w, h)};
            }
            if (state.active_book == ActiveBook::securities) {
                return MainLine{labelled(u"余额按人民币合计:", total), {0, h - 55, w - 20, h - 40}};
            }
            return MainLine{std::u16string(maker_caption), {w - 190, h - 55, w - 70, h - 40}};
        case ScreenKind::household_records:
            return MainLine{labelled(u"收支合计:", total), total_rect(w, h)};
        case ScreenKind::category_list:
        case ScreenKind::exchange_rates:
            return std::nullopt;
        case ScreenKind::category_report:
            return MainLine{labelled(u"总计:", total), total_rect(w, h)};
        case ScreenKind::reminders:
            // The only line placed from the top edge; it spans the area from 10 to its full width.
            return MainLine{u"别忘了您近日要做的事情!", {10, 25, w, 50}, LineAlignment::centre};
        case ScreenKind::securities_account:
        case ScreenKind::trade_list:
            return MainLine{labelled(u"现金余额:", total), total_rect(w, h)};
        case ScreenKind::profit_and_loss:
            return MainLine{labelled(u"成交金额:", total), total_rect(w, h)};
    }
    // Reached only by a value outside the enumeration, as each kind above returns.
    return std::nullopt;
}

// The order decides: reminders are red whatever the total, and the main screen stays black even
// over a negative one. Elsewhere -0.01 is red and 0 is black.
LineColour main_line_colour(const ShellState& state) {
    if (state.screen_kind == ScreenKind::reminders) return LineColour::red;
    if (state.active_book == ActiveBook::main_screen) return LineColour::black;
    return state.figures.screen_total < 0 ? LineColour::red : LineColour::black;
}

}  // namespace

std::vector<SummaryLine> summary_lines(const ShellState& state, std::u16string_view maker_caption,
                                       int w, int h) {
    std::vector<SummaryLine> lines;
    if (auto line = main_line(state, maker_caption, w, h)) {
        // The text is moved out of the line, which is not used again.
        lines.push_back(
            {std::move(line->text), line->rect, main_line_colour(state), line->alignment});
    }
    const SummaryFigures& f = state.figures;
    const ScreenKind kind = state.screen_kind;
    if (kind == ScreenKind::category_report || kind == ScreenKind::trade_list ||
        kind == ScreenKind::profit_and_loss) {
        // Shares the height of the total, h - 50 to h - 35, but starts from the left edge.
        lines.push_back({std::u16string(range_name(state.list.range)),
                         {5, h - 50, w - 100, h - 35},
                         LineColour::blue,
                         LineAlignment::left});
    }
    // Left out when there is no oldest price day. Its band ends at h - 53, just above the cash
    // balance at h - 50.
    if (kind == ScreenKind::securities_account && f.oldest_price_day) {
        lines.push_back({price_day_text(*f.oldest_price_day),
                         {5, h - 68, w - 5, h - 53},
                         LineColour::black,
                         LineAlignment::left});
    }
    if (kind == ScreenKind::category_report) {
        // Two rows above the total: with h at 300 they take 200 to 215 and 226 to 241, and the
        // total starts at 250.
        lines.push_back({labelled(u"收入总计:", f.report_income_total),
                         {5, h - 100, w - 100, h - 85},
                         LineColour::black,
                         LineAlignment::left});
        lines.push_back({labelled(u"支出总计:", f.report_expense_total),
                         {5, h - 74, w - 100, h - 59},
                         LineColour::black,
                         LineAlignment::left});
    }
    // Four figures in two rows and two columns, at the same heights as the report's totals: fees
    // over trade count on the left, profit over dividends on the right.
    if (kind == ScreenKind::profit_and_loss) {
        lines.push_back({labelled(u"本期费用:", f.period_fees),
                         {5, h - 100, w - 100, h - 85},
                         LineColour::black,
                         LineAlignment::left});
        // A number of trades, so it is written as a count and not as money.
        lines.push_back({u"交易数量:" + count_text(f.trade_count),
                         {5, h - 74, w - 100, h - 59},
                         LineColour::black,
                         LineAlignment::left});
        lines.push_back({labelled(u"本期红利:", f.period_dividends),
                         {w - 150, h - 74, w - 10, h - 59},
                         LineColour::black,
                         LineAlignment::right});
        // Red follows the sign of this profit itself, not of the screen total that colours the
        // main line.
        lines.push_back({labelled(u"本期盈亏:", f.period_profit),
                         {w - 150, h - 100, w - 10, h - 85},
                         f.period_profit < 0 ? LineColour::red : LineColour::black,
                         LineAlignment::right});
    }
    return lines;
}

}  // namespace pw
