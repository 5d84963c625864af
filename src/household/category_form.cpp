/*
 * Turns what the user typed into a checked order and carries it out. check_category_form changes
 * nothing and returns either a refusal or a CategoryToSave; save_category then renames or adds,
 * depending on whether `renaming` is set.
 */
#include "household/category_form.h"

#include "common/text.h"
#include "household/categories.h"

namespace pw {
namespace {

Refusal<CategoryField> refusal(std::u16string text, std::u16string caption, CategoryField field) {
    return {{std::move(text), std::move(caption), MessageIcon::warning}, field};
}

}  // namespace

CheckResult<CategoryToSave, CategoryField> check_category_form(const CategoryList& categories,
                                                               const CategoryForm& form,
                                                               Category* renaming,
                                                               const Category* prospective_parent) {
    if (!is_non_blank(form.name)) return refusal(u"请输入分类名称!", u"警告", CategoryField::name);
    if (category_name_taken(categories, form.name, renaming)) {
        return refusal(u"该分类已经存在，请重新输入分类名称!", u"警告", CategoryField::name);
    }
    // Renaming needs neither a parent nor a free number, so it leaves before those tests and works
    // in a full list too.
    if (renaming) return CategoryToSave{.name = form.name, .renaming = renaming};
    if (form.second_level && !prospective_parent) {
        return refusal(u"请选择一级分类!", u"错误!", CategoryField::name);
    }
    if (!category_list_has_room(categories)) {
        return refusal(u"收支分类已满(65535个)，不能再增加分类！", u"警告", CategoryField::name);
    }
    // The parent is not null here when second_level is set. Its top_id suits both levels: 生活费
    // gives its own 13, and 房租 under it gives 13 as well.
    return CategoryToSave{
        .name = form.name,
        .top_id = form.second_level ? prospective_parent->top_id : static_cast<uint16_t>(0)};
}

Category* save_category(CategoryList& categories, const CategoryToSave& category) {
    if (category.renaming) {
        rename_category(*category.renaming, category.name);
        return category.renaming;
    }
    return add_category(categories, category.top_id, category.name);
}

}  // namespace pw
