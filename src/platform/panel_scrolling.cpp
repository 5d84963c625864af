#include "platform/panel_scrolling.h"

namespace pw {

PanelScroll panel_scroll_for(int content_height, int visible_height) {
    // Content that fits has nothing to scroll; a last part shorter than a step still gets one, so
    // that the controls at the foot can always be brought into sight.
    const int overflow = content_height - visible_height;
    return {overflow > 0 ? (overflow + PanelScroll::kStep - 1) / PanelScroll::kStep : 0, 0};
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
