#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "common/date.h"
#include "common/user_message.h"

namespace pw {

// The price server keeps one file per trading day: "20030205.txt" is 5 February 2003.
std::string daily_price_file_name(const Date& day);

// Base address + "/download/stockdata/" + the day's file name. A base address that is not http or
// https is refused before any request is made.
std::variant<std::string, UserMessage> daily_price_url(std::string_view base, const Date& day);

}  // namespace pw
