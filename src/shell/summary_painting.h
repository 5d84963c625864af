#pragma once

#include <QFont>
#include <QRect>
#include <vector>

#include "shell/summary_lines.h"

class QPainter;

namespace pw {

// Where a summary line's text stands and at what size.
struct PlacedLine {
    QRect rect;  // exactly the text's width, in its line's row
    int pixel_size = 0;
};

// Each line's text, whole, at its side of its row (left, right or centred in its rectangle): at
// the device's size, or a size or two smaller when a long figure would run into the line beside
// it or out of the screen. Lines of one row take one size.
std::vector<PlacedLine> place_summary_lines(const std::vector<SummaryLine>& lines,
                                            const QFont& font, int width);

void paint_summary_lines(QPainter& painter, const std::vector<SummaryLine>& lines, int width);

}  // namespace pw
