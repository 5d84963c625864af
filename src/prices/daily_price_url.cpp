/*
 * Builds the address of a day's price file from a base address, or returns a message for the user
 * when the base lacks a web scheme.
 */
#include "prices/daily_price_url.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace pw {
namespace {

// Only `text` is lowered, so the prefix must already be lower case. The cast matters because
// `std::tolower` is undefined for negative char values.
bool starts_with_ignoring_case(std::string_view text, std::string_view lower_case_prefix) {
    return text.size() >= lower_case_prefix.size() &&
           std::equal(
               lower_case_prefix.begin(), lower_case_prefix.end(), text.begin(),
               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool has_web_scheme(std::string_view base) {
    return starts_with_ignoring_case(base, "http://") ||
           starts_with_ignoring_case(base, "https://");
}

UserMessage invalid_base_message() {
    return {u"收盘价服务器地址无效，只能以http://或https://开头！", u"出错", MessageIcon::error};
}

}  // namespace

std::string daily_price_file_name(const Date& day) {
    char name[32];
    // Zero padding keeps month and day at two digits: 5 February 2003 gives 20030205.txt.
    std::snprintf(name, sizeof name, "%d%02d%02d.txt", day.year, day.month, day.day);
    return name;
}

std::variant<std::string, UserMessage> daily_price_url(std::string_view base, const Date& day) {
    if (!has_web_scheme(base)) return invalid_base_message();
    // A base typed with its closing slash would otherwise ask for "//download".
    if (base.ends_with('/')) base.remove_suffix(1);
    return std::string(base) + "/download/stockdata/" + daily_price_file_name(day);
}

}  // namespace pw
