/*
 * Builds the program's settings in three layers: the defaults of AppSettings, then the environment
 * variables, then the command line, where an option overwrites what came before it and the last of
 * a repeated option wins. The first bad option ends the parse, and its message takes the place of
 * the settings.
 */
#include "shell/app_settings.h"

#include <charconv>

namespace pw {
namespace {

// The first variable that is set decides, even if its value is empty. With none set, the data
// folder is .local/share/pursewell under the working directory.
std::filesystem::path default_root(const EnvironmentLookup& environment) {
    if (auto root = environment("PURSEWELL_ROOT")) return *root;
    if (auto data_home = environment("XDG_DATA_HOME"))
        return std::filesystem::path(*data_home) / "pursewell";
    const std::string home = environment("HOME").value_or(".");
    return std::filesystem::path(home) / ".local" / "share" / "pursewell";
}

// The whole text must be a number: "2x" stops before the end and is refused, as are an empty text,
// 0 and 9.
std::optional<int> read_scale(const std::string& text) {
    int scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc() || end != text.data() + text.size() || scale < 1 || scale > 8) {
        return std::nullopt;
    }
    return scale;
}

}  // namespace

std::variant<AppSettings, std::string> parse_app_settings(const std::vector<std::string>& arguments,
                                                          const EnvironmentLookup& environment) {
    AppSettings settings;
    settings.root = default_root(environment);
    if (auto server = environment("PURSEWELL_PRICE_SERVER")) settings.price_server = *server;
    if (auto contact = environment("PURSEWELL_CONTACT")) settings.contact = *contact;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool has_value = i + 1 < arguments.size();
        if (option == "--no-input-panel") {
            settings.input_panel = false;
        } else if (option == "--root" && has_value) {
            settings.root = arguments[++i];
        } else if (option == "--price-server" && has_value) {
            settings.price_server = arguments[++i];
        } else if (option == "--contact" && has_value) {
            settings.contact = arguments[++i];
        } else if (option == "--screenshots" && has_value) {
            settings.screenshots = arguments[++i];
        } else if (option == "--scale" && has_value) {
            settings.scale = read_scale(arguments[++i]);
            if (!settings.scale) return "--scale takes a whole number from 1 to 8";
        } else {
            // An option that needs a value but stands last, such as a lone --root, also ends up
            // here.
            return "unknown or incomplete option " + option;
        }
    }
    return settings;
}

}  // namespace pw
