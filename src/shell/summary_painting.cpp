/*
 * Finds where the text of each summary line goes and at what size, then draws it.
 * place_summary_lines gathers lines whose rectangles overlap in height into a row, measures them
 * at the font's size and goes down a pixel at a time until row_fits agrees or the smallest size is
 * reached. paint_summary_lines matches the results to the lines by index, so both vectors keep one
 * order.
 */
#include "shell/summary_painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/device_metrics.h"
#include "platform/qt_text.h"

namespace pw {
namespace {

// Dots kept between two texts of one row and from the screen's edges.
constexpr int kGap = 4;

QColor colour_of(LineColour colour) {
    switch (colour) {
        case LineColour::red:
            return Qt::red;
        case LineColour::blue:
            return Qt::blue;
        case LineColour::black:
            break;
    }
    return Qt::black;
}

// Rectangles that only touch are separate rows: 220 to 235 and 235 to 250 do not overlap, because
// the bottom is not part of the rectangle.
bool same_row(const LineRect& a, const LineRect& b) {
    return a.top < b.bottom && b.top < a.bottom;
}

// The width is the text's, not the rectangle's, so a long text may reach past its rectangle: with
// the right edge at 230, a text 160 wide starts at 70 even if the rectangle starts at 90.
QRect text_rect(const SummaryLine& line, int text_width) {
    const int height = line.rect.bottom - line.rect.top;
    switch (line.alignment) {
        case LineAlignment::left:
            return {line.rect.left, line.rect.top, text_width, height};
        case LineAlignment::right:
            return {line.rect.right - text_width, line.rect.top, text_width, height};
        case LineAlignment::centre:
            break;
    }
    const int centre = (line.rect.left + line.rect.right) / 2;
    return {centre - text_width / 2, line.rect.top, text_width, height};
}

// The texts of the lines of one row, at one size, stay on the screen and apart.
bool row_fits(const std::vector<QRect>& rects, int width) {
    for (size_t i = 0; i < rects.size(); ++i) {
        // QRect::right() is the last dot inside, left + width - 1, so it must stay below the
        // width.
        if (rects[i].left() < 0 || rects[i].right() >= width) return false;
        for (size_t j = i + 1; j < rects.size(); ++j) {
            // Widening one rectangle of the pair is enough to keep the whole gap between the two.
            if (rects[i].adjusted(-kGap, 0, kGap, 0).intersects(rects[j])) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<PlacedLine> place_summary_lines(const std::vector<SummaryLine>& lines,
                                            const QFont& font, int width) {
    std::vector<PlacedLine> placed(lines.size());
    std::vector<bool> done(lines.size(), false);
    for (size_t first = 0; first < lines.size(); ++first) {
        if (done[first]) continue;
        std::vector<size_t> row;
        for (size_t i = first; i < lines.size(); ++i) {
            if (!done[i] && same_row(lines[first].rect, lines[i].rect)) row.push_back(i);
        }
        // The font needs its size in pixels: one set in points reports -1, the loop would not run
        // and the row would keep empty rectangles.
        for (int pixels = font.pixelSize(); pixels >= kSmallestFigurePixelSize; --pixels) {
            QFont sized = font;
            sized.setPixelSize(pixels);
            const QFontMetrics metrics(sized);
            std::vector<QRect> rects;
            for (size_t i : row) {
                const int text_width = metrics.horizontalAdvance(to_qstring(lines[i].text));
                rects.push_back(text_rect(lines[i], text_width));
            }
            // Stored before the test, so a row that fits at no size keeps its placing at the
            // smallest one.
            for (size_t k = 0; k < row.size(); ++k) placed[row[k]] = {rects[k], pixels};
            if (row_fits(rects, width)) break;
        }
        for (size_t i : row) done[i] = true;
    }
    return placed;
}

void paint_summary_lines(QPainter& painter, const std::vector<SummaryLine>& lines, int width) {
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFont font = painter.font();
    const std::vector<PlacedLine> placed = place_summary_lines(lines, font, width);
    for (size_t i = 0; i < lines.size(); ++i) {
        QFont sized = font;
        sized.setPixelSize(placed[i].pixel_size);
        painter.setFont(sized);
        painter.setPen(colour_of(lines[i].colour));
        painter.drawText(placed[i].rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         to_qstring(lines[i].text));
    }
    // The caller gets its font back; the pen and the background mode stay as set here.
    painter.setFont(font);
}

}  // namespace pw
