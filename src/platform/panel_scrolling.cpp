#include "platform/panel_scrolling.h"

namespace pw {

PanelScroll panel_scroll_for(int content_height, int visible_height) {
    const int maximum = (content_height - visible_height) / PanelScroll::kStep;
    // Content that fits has nothing to scroll.
    return {maximum > 0 ? maximum : 0, 0};
}

bool scroll_up(PanelScroll& scroll) {
    if (scroll.position <= 0) return false;
    --scroll.position;
    return true;
}

bool scroll_down(PanelScroll& scroll) {
    if (scroll.position >= scroll.maximum) return false;
    ++scroll.position;
    return true;
}

}  // namespace pw
