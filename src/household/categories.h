#pragma once

#include <cstdint>
#include <string>

#include "store/category_list.h"
#include "store/journal.h"

namespace pw {

// The category dialog refuses numbers past this one instead of letting them repeat.
inline constexpr uint32_t kMaxCategoryNumber = 65535;

// Both a free place and a free number: numbers past the last one would repeat.
bool category_list_has_room(const CategoryList& categories);

// A new category: first-level when `top_id` is 0, else second-level under that number. It takes
// the next number of the shared counter. None when the list is full or the numbers are used up.
Category* add_category(CategoryList& categories, uint16_t top_id, std::u16string name);

// None for key 0 or a key no category has.
Category* find_category(const CategoryList& categories, uint16_t key);

// The name of the transfer category: every transfer is filed under it, and it can be neither
// renamed nor deleted.
inline constexpr std::u16string_view kTransferCategoryName = u"资金互转";

bool is_transfer_category(const Category* category);
// The category every transfer is filed under; none when a foreign file lacks it.
Category* find_transfer_category(CategoryList& categories);

// As the category screens show it: a second-level name indented by two spaces under its parent.
std::u16string shown_category_name(const Category& category);

// A first-level category directly followed by one of its second level.
bool category_has_children(const CategoryList& categories, const Category& category);
// Some record of the journal is filed under it.
bool category_in_use(const Journal& journal, const Category& category);
// Another category than `excluded` has exactly this name (unit by unit).
bool category_name_taken(const CategoryList& categories, std::u16string_view name,
                         const Category* excluded);
void rename_category(Category& category, std::u16string name);

enum class CategoryDeleteResult { done = 0, in_use = -1, has_children = -2, first_category = -3 };

// Deletes the category with this key unless it has children or is in use. The first category of
// the list is never deleted: it keeps one category for the entries to come.
CategoryDeleteResult delete_category(CategoryList& categories, const Journal& journal,
                                     uint16_t key);

// The default tree of a new data set: 24 categories, 4 of them under "生活费".
void create_default_categories(CategoryList& categories);

}  // namespace pw
