#pragma once

#include "store/category_list.h"

class QWidget;

namespace pw {

// Dialog 119: renames `renaming`, or (renaming none) adds a category, first-level or under the
// prospective parent (the category current when the dialog opened). Returns true when something
// was saved.
bool run_category_dialog(QWidget* screen, CategoryList& categories, Category* renaming,
                         const Category* prospective_parent);

}  // namespace pw
