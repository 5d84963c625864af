#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen_kit/shell_state.h"

namespace pw {

enum class LineColour { black, red, blue };
enum class LineAlignment { left, right, centre };

struct LineRect {
    int left, top, right, bottom;
    friend bool operator==(const LineRect&, const LineRect&) = default;
};

// One text the main window paints under its screen's child windows.
struct SummaryLine {
    std::u16string text;
    LineRect rect;
    LineColour colour = LineColour::black;
    LineAlignment alignment = LineAlignment::right;

    friend bool operator==(const SummaryLine&, const SummaryLine&) = default;
};

// The device's client area: what the rectangles are measured in.
inline constexpr int kClientWidth = 240;
inline constexpr int kClientHeight = 294;

// The lines for the screen last shown, with the figures its list computed. On the main screen
// the last screen's lines stay, in black, but the reminder line, which is always red.
std::vector<SummaryLine> summary_lines(const ShellState& state, std::u16string_view maker_caption,
                                       int width = kClientWidth, int height = kClientHeight);

}  // namespace pw
