#pragma once

#include <string>

#include "common/refusal.h"
#include "store/category_list.h"

namespace pw {

// The fields of the category dialog that a refusal can send the focus back to.
enum class CategoryField { name };

// What the category dialog holds when "确定" is pressed.
struct CategoryForm {
    std::u16string name;
    bool second_level = false;  // "二级分类" marked
};

// What a checked form does: rename `renaming`, or add under `top_id` (0: first level).
struct CategoryToSave {
    std::u16string name;
    Category* renaming = nullptr;
    uint16_t top_id = 0;
};

// The rules of the dialog, in order: a name that is not blank, not another category's, and for a
// new second-level category a prospective parent (the category current when the dialog opened:
// itself when first-level, its parent when second-level); a full list is refused too.
CheckResult<CategoryToSave, CategoryField> check_category_form(const CategoryList& categories,
                                                               const CategoryForm& form,
                                                               Category* renaming,
                                                               const Category* prospective_parent);

// Renames, or adds the new category; the new one, or the renamed one.
Category* save_category(CategoryList& categories, const CategoryToSave& category);

}  // namespace pw
