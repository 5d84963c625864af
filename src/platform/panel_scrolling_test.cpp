#include "platform/panel_scrolling.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(PanelScrolling, RangeIsTheHiddenPartInStepsOfTwenty) {
    // A dialog of 170 dialog units (297 dots) with the panel on (188 dots visible).
    PanelScroll scroll = panel_scroll_for(297, 188);
    EXPECT_EQ(scroll.maximum, 6) << "109 dots: five steps and a part";
    EXPECT_EQ(scroll.position, 0);
    // The panel off (268 visible): 29 dots, two steps.
    EXPECT_EQ(panel_scroll_for(297, 268).maximum, 2);
    // Content that fits: nothing to scroll.
    EXPECT_EQ(panel_scroll_for(200, 268).maximum, 0);
    EXPECT_EQ(panel_scroll_for(188, 188).maximum, 0);
    EXPECT_EQ(panel_scroll_for(207, 188).maximum, 1) << "19 dots over still get a step";
}

TEST(PanelScrolling, StepsStopAtBothEnds) {
    PanelScroll scroll = panel_scroll_for(248, 188);  // maximum 3
    EXPECT_FALSE(scroll_up(scroll));
    EXPECT_TRUE(scroll_down(scroll));
    EXPECT_TRUE(scroll_down(scroll));
    EXPECT_TRUE(scroll_down(scroll));
    EXPECT_FALSE(scroll_down(scroll));
    EXPECT_EQ(scroll.position, 3);
    EXPECT_EQ(scroll.offset(), 60);
    EXPECT_TRUE(scroll_up(scroll));
    EXPECT_EQ(scroll.offset(), 40);
}

}  // namespace
}  // namespace pw
