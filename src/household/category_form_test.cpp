/*
 * Tests the category form from the typed values to the changed list, using check_category_form and
 * then save_category as the dialog does. The fixture starts each test with the default tree, in
 * which 食物 is 14 and 房租 15, both under 13. Refusals are compared by text, and an empty text means
 * that the form was accepted.
 */
#include "household/category_form.h"

#include <gtest/gtest.h>

#include "common/text_encoding.h"
#include "household/categories.h"

namespace pw {
namespace {

class CategoryFormTest : public ::testing::Test {
  protected:
    void SetUp() override { create_default_categories(categories); }
    // Null for an unknown name. Passed on as `renaming`, that null would silently turn a rename
    // into an add.
    Category* named(std::u16string_view name) {
        for (Category& c : categories)
            if (c.name == name) return &c;
        return nullptr;
    }
    std::u16string refusal_text(const CategoryForm& form, Category* renaming,
                                const Category* parent) {
        const auto checked = check_category_form(categories, form, renaming, parent);
        const auto* refused = std::get_if<Refusal<CategoryField>>(&checked);
        return refused ? refused->message.text : u"";
    }

    CategoryList categories;
};

TEST_F(CategoryFormTest, RefusalsComeInTheirOrder) {
    struct Case {
        CategoryForm form;
        bool renaming;
        const char16_t* parent;
        std::u16string refusal;
        std::u16string caption;
    };
    const Case cases[] = {
        {{u""}, false, nullptr, u"请输入分类名称!", u"警告"},
        {{u"   "}, false, nullptr, u"请输入分类名称!", u"警告"},
        {{u"资金互转", true}, false, nullptr, u"该分类已经存在，请重新输入分类名称!", u"警告"},
        {{u"食物"}, true, nullptr, u"该分类已经存在，请重新输入分类名称!", u"警告"},
        {{u"零食", true}, false, nullptr, u"请选择一级分类!", u"错误!"},
        {{u"\u3000"}, false, nullptr, u"", u""},
        {{u"零食", true}, false, u"房租", u"", u""},
    };
    for (const Case& c : cases) {
        // 工资 is the category being renamed, so 食物 belongs to another one and is refused.
        Category* renaming = c.renaming ? named(u"工资") : nullptr;
        const Category* parent = c.parent ? named(c.parent) : nullptr;
        const auto checked = check_category_form(categories, c.form, renaming, parent);
        const auto* refused = std::get_if<Refusal<CategoryField>>(&checked);
        SCOPED_TRACE(to_utf8(c.form.name));
        EXPECT_EQ(refused ? refused->message.text : u"", c.refusal);
        if (refused) {
            EXPECT_EQ(refused->message.caption, c.caption);
            EXPECT_EQ(refused->message.icon, MessageIcon::warning);
            EXPECT_EQ(refused->field, CategoryField::name);
        }
    }
}

TEST_F(CategoryFormTest, ASecondLevelCategoryGoesBesideASecondLevelCurrentOne) {
    // 房租 is itself second-level, so the new category takes its top_id 13 and becomes its sibling;
    // there is no third level.
    const auto checked = check_category_form(categories, {u"零食", true}, nullptr, named(u"房租"));
    const Category* added = save_category(categories, std::get<CategoryToSave>(checked));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->top_id, 13);
    EXPECT_EQ(added->sub_id, 25);
    const auto first = std::get<CategoryToSave>(
        check_category_form(categories, {u"教育", false}, nullptr, named(u"房租")));
    EXPECT_EQ(save_category(categories, first)->top_id, 26) << "first level whatever is current";
}

TEST_F(CategoryFormTest, RenamingKeepsTheNumbersAndTheLevel) {
    Category* food = named(u"食物");
    // The form says first level although 食物 is second-level; a rename ignores that mark.
    const auto checked = check_category_form(categories, {u"伙食", false}, food, nullptr);
    EXPECT_EQ(save_category(categories, std::get<CategoryToSave>(checked)), food);
    EXPECT_EQ(food->name, u"伙食");
    EXPECT_EQ(food->sub_id, 14);
    EXPECT_EQ(categories.size(), 24u);
}

TEST_F(CategoryFormTest, NoNumberLeftIsRefusedBeforeAnythingIsAdded) {
    // The list still has places, but with the counter at the last number an add is refused while a
    // rename passes.
    categories.set_counter(kMaxCategoryNumber);
    EXPECT_EQ(refusal_text({u"新"}, nullptr, nullptr), u"收支分类已满(65535个)，不能再增加分类！");
    EXPECT_EQ(refusal_text({u"改名"}, named(u"工资"), nullptr), u"") << "renaming needs no number";
}

}  // namespace
}  // namespace pw
