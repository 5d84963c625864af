#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pw {

// How this run of the program is set up: from the command line, else the environment, else the
// defaults.
struct AppSettings {
    std::filesystem::path root;  // the data folder
    std::optional<int> scale;    // none: 2 on screens wider than 1280 px, else 1
    bool input_panel = true;
    std::string price_server = "http://127.0.0.1:8000";
    std::optional<std::filesystem::path> screenshots;  // render every screen and dialog, then exit
    std::string contact;  // UTF-8; the about box's third line (a web address, a mail address)
};

// The settings, or the reason the command line is wrong.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::variant<AppSettings, std::string> parse_app_settings(const std::vector<std::string>& arguments,
                                                          const EnvironmentLookup& environment);

inline constexpr const char* kAppUsage =
    "usage: pursewell [--root DIR] [--scale N] [--no-input-panel] [--price-server URL]\n"
    "                 [--contact TEXT] [--screenshots DIR]\n";

}  // namespace pw
