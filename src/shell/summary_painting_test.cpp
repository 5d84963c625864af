/*
 * Runs summary_lines and place_summary_lines one after the other, on figures from everyday sums to
 * very long ones, and measures the outcome again with the fonts that were chosen. What counts is
 * that texts are whole, inside the screen and clear of each other, and that the size drops only in
 * the cases that say so.
 */
#include "shell/summary_painting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "common/text_encoding.h"
#include "platform/device_metrics.h"
#include "platform/qt_text.h"

namespace pw {
namespace {

// The trade count and the dividends are fixed, so the row they share is equally full in each case;
// fees, profit and the traded sum vary.
ShellState profit_and_loss_state(double fees, double profit, double traded) {
    ShellState state;
    state.active_book = ActiveBook::securities;
    state.screen_kind = ScreenKind::profit_and_loss;
    state.figures.period_fees = fees;
    state.figures.period_profit = profit;
    state.figures.screen_total = traded;
    state.figures.trade_count = 5021500;
    state.figures.period_dividends = 250;
    return state;
}

// No price day is set, so the cash balance is the only line. With nothing beside it, only the
// screen's edges limit it, and even -123456789012.00 keeps the device's size.
ShellState cash_state(double cash) {
    ShellState state;
    state.active_book = ActiveBook::securities;
    state.screen_kind = ScreenKind::securities_account;
    state.figures.screen_total = cash;
    return state;
}

// Every text whole, on the screen, apart from the texts of its row; the device's size while
// the figures leave room.
TEST(SummaryPainting, EveryLineIsReadWholeAndApart) {
    const struct {
        const char* what;
        ShellState state;
        bool device_size;
    } cases[] = {
        {"everyday figures", profit_and_loss_state(91.38, 1192.95, 16477.18), true},
        {"a fund's worth of loss", profit_and_loss_state(742445.45, -5192419.45, 135545325.45),
         false},
        {"nine digits of everything",
         profit_and_loss_state(-123456789.00, -123456789.00, -123456789.00), false},
        {"a long cash balance", cash_state(-105710345.45), true},
        {"cash of nine digits and a sign", cash_state(-123456789012.00), true},
    };
    // Placing starts from this font's own size, so the cases marked true need it to be
    // kFontPixelSize.
    const QFont font = QApplication::font();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SummaryLine> lines = summary_lines(c.state, u"");
        const std::vector<PlacedLine> placed = place_summary_lines(lines, font, kScreenWidth);
        ASSERT_EQ(placed.size(), lines.size());
        bool all_at_device_size = true;
        for (size_t i = 0; i < lines.size(); ++i) {
            QFont sized = font;
            sized.setPixelSize(placed[i].pixel_size);
            const QString text = to_qstring(lines[i].text);
            // Measured anew at the size chosen for the line, so a rectangle narrower than its text
            // is caught.
            EXPECT_GE(placed[i].rect.width(), QFontMetrics(sized).horizontalAdvance(text))
                << text.toStdString();
            EXPECT_GE(placed[i].rect.left(), 0) << text.toStdString();
            EXPECT_LT(placed[i].rect.right(), kScreenWidth) << text.toStdString();
            // One line made smaller is enough to turn this false.
            all_at_device_size &= placed[i].pixel_size == kFontPixelSize;
            // All pairs are compared, not just those of one row, so texts of neighbouring rows
            // must not meet either.
            for (size_t j = i + 1; j < lines.size(); ++j) {
                EXPECT_FALSE(placed[i].rect.intersects(placed[j].rect))
                    << text.toStdString() << " runs into " << to_utf8(lines[j].text);
            }
        }
        EXPECT_EQ(all_at_device_size, c.device_size);
    }
}

}  // namespace
}  // namespace pw
