#pragma once

#include <cstdint>
#include <string>

#include "store/category_list.h"

namespace pw {

// The category dialog refuses numbers past this one instead of letting them repeat.
inline constexpr uint32_t kMaxCategoryNumber = 65535;

// A new category: first-level when `top_id` is 0, else second-level under that number. It takes
// the next number of the shared counter. None when the list is full or the numbers are used up.
Category* add_category(CategoryList& categories, uint16_t top_id, std::u16string name);

// None for key 0 or a key no category has.
Category* find_category(const CategoryList& categories, uint16_t key);

// The default tree of a new data set: 24 categories, 4 of them under "生活费".
void create_default_categories(CategoryList& categories);

}  // namespace pw
