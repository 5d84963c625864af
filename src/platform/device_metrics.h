#pragma once

namespace pw {

// The handheld's screen in logical pixels; --scale enlarges everything on a desktop.
inline constexpr int kScreenWidth = 240;
inline constexpr int kScreenHeight = 320;
inline constexpr int kNavigationBarHeight = 26;
inline constexpr int kMenuBarHeight = 26;
inline constexpr int kInputPanelHeight = 80;

// The "宋体" 10 of the handheld, in pixels.
inline constexpr int kFontPixelSize = 12;
// The smallest size a figure takes to be shown whole where the device's size leaves no room.
inline constexpr int kSmallestFigurePixelSize = 10;

}  // namespace pw
