#pragma once

namespace pw {

// The handheld's look on a desktop: its font ("宋体" maps to WenQuanYi Micro Hei), the program
// icon and the zh_CN locale with Qt's own Chinese texts. Call once the application object exists.
void apply_device_style();

}  // namespace pw
