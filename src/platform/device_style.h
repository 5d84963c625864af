#pragma once

namespace pw {

// The handheld's look on a desktop: its font ("宋体" maps to WenQuanYi Micro Hei) and the
// program icon. Call once the application object exists.
void apply_device_style();

}  // namespace pw
