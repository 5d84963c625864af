#pragma once

namespace pw {

// How a dialog taller than the space the input panel leaves scrolls: in steps of 20 dots, from
// position 0 (top) to a maximum of (content height − visible height) ÷ 20, rounded up. Line and
// page steps move one position; dragging the thumb does nothing.
struct PanelScroll {
    static constexpr int kStep = 20;

    int maximum = 0;
    int position = 0;

    // How far the content is moved up.
    int offset() const { return position * kStep; }
};

// A fresh scroll for this content and visible height: at the top.
PanelScroll panel_scroll_for(int content_height, int visible_height);

// One step; false when already at the end.
bool scroll_up(PanelScroll& scroll);
bool scroll_down(PanelScroll& scroll);

}  // namespace pw
