#pragma once

namespace pw::command {

// Main-screen picture buttons.
inline constexpr int kOpenHousehold = 0x8805;
inline constexpr int kOpenSecurities = 0x8806;
inline constexpr int kSetPassword = 0x8807;
inline constexpr int kExit = 0x8804;
inline constexpr int kHelp = 0x8905;

// Menu commands of the shell.
inline constexpr int kAbout = 40003;

}  // namespace pw::command
