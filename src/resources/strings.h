#pragma once

namespace pw::strings {

// String table of the program.
inline constexpr char16_t kWindowTitle[] = u"澜岫移动理财1.01版";  // string 1
inline constexpr char16_t kWindowClass[] = u"PWPda";               // string 2

}  // namespace pw::strings
