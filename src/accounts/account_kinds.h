#pragma once

#include <cstdint>
#include <string_view>

#include "store/active_book.h"

namespace pw {

// What each account kind shows and how its balance counts in the securities book's renminbi total.
std::u16string_view kind_text(uint16_t kind);
std::u16string_view currency_text(uint16_t kind);  // "人民币", "港   元", "美   圆"
double renminbi_factor(uint16_t kind);             // fixed: 1, 1.06 for kind 5, 8.27 for kind 6

// Kinds 1–3 belong to the household book, 4–6 to the securities book; none to the main screen.
bool kind_in_book(uint16_t kind, ActiveBook book);
// The first kind of the book's kind list: 1 in the household book, 4 in the securities book.
uint16_t first_kind_of(ActiveBook book);

}  // namespace pw
