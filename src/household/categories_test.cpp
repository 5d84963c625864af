/*
 * Exercises the category rules against real lists and a real journal, mostly starting from the
 * default tree of 24. Many expectations are plain numbers that follow from that tree: 生活费 is 13,
 * its children are 14 to 17, and the next number handed out is 25. The CategoryOperations fixture
 * adds a journal, since deleting and the use test depend on records that point into the list.
 * Within a test the steps build on each other, so their order matters.
 */
#include "household/categories.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "store/journal_operations.h"

namespace pw {
namespace {

std::vector<std::u16string> names_in_order(const CategoryList& categories) {
    std::vector<std::u16string> names;
    for (const Category& c : categories) names.push_back(c.name);
    return names;
}

TEST(DefaultCategories, FormTheDocumentedTree) {
    CategoryList categories;
    create_default_categories(categories);
    EXPECT_EQ(names_in_order(categories),
              (std::vector<std::u16string>{
                  u"开户金额", u"资金互转", u"工资", u"转账",   u"衣物",     u"休闲娱乐",
                  u"外出就餐", u"家用",     u"保险", u"医药",   u"电话费",   u"旅行",
                  u"生活费",   u"食物",     u"房租", u"水电气", u"日常用品", u"交通费",
                  u"银行费用", u"电脑",     u"汽车", u"礼物",   u"其它支出", u"其它收入"}));
    EXPECT_EQ(categories.counter(), 24u);
    // Numbers are given in table order and 14 to 17 sort directly behind 13, so in the fresh tree
    // a category's key equals its place in the list, counted from 1.
    uint16_t key = 0;
    for (const Category& c : categories) {
        ++key;
        const bool second_level = key >= 14 && key <= 17;
        EXPECT_EQ(c.sub_id, second_level ? key : 0) << key;
        EXPECT_EQ(c.top_id, second_level ? 13 : key) << key;
        EXPECT_EQ(category_key(c), key);
        EXPECT_EQ(c.reserved, 0);
    }
}

TEST(ShownCategoryName, IndentsTheSecondLevelOnly) {
    const struct {
        Category category;
        std::u16string shown;
    } cases[] = {
        {{.sub_id = 0, .top_id = 13, .name = u"生活费"}, u"生活费"},
        {{.sub_id = 14, .top_id = 13, .name = u"食物"}, u"  食物"},
        {{.sub_id = 25, .top_id = 13, .name = u" 房"}, u"   房"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown_category_name(c.category), c.shown);
}

TEST(AddCategory, ASecondLevelCategoryJoinsTheEndOfItsGroup) {
    CategoryList categories;
    create_default_categories(categories);
    const Category* added = add_category(categories, 13, u"零食");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->sub_id, 25);
    EXPECT_EQ(added->top_id, 13);
    // The sort key 13 * 65536 + 25 = 851993 lies above 日常用品 with sub_id 17 and below 交通费 at 18 *
    // 65536. The new category therefore takes index 17 and moves 交通费 to 18.
    EXPECT_EQ(category_sort_key(*added), 13u * 65536 + 25);
    const auto names = names_in_order(categories);
    EXPECT_EQ(names[17], u"零食");
    EXPECT_EQ(names[16], u"日常用品");
    EXPECT_EQ(names[18], u"交通费");

    // Both levels share the counter: 25 went to the child, so the next first-level category gets
    // 26 and, with the highest top_id, goes last.
    const Category* top = add_category(categories, 0, u"教育");
    EXPECT_EQ(top->top_id, 26);
    EXPECT_EQ(names_in_order(categories).back(), u"教育");
}

TEST(FindCategory, KeyZeroAndUnknownKeysFindNothing) {
    CategoryList categories;
    create_default_categories(categories);
    EXPECT_EQ(find_category(categories, 0), nullptr);
    EXPECT_EQ(find_category(categories, 99), nullptr);
    EXPECT_EQ(find_category(categories, 15)->name, u"房租");
    EXPECT_EQ(find_category(categories, 13)->name, u"生活费");
}

TEST(RestoreCategory, KeepsStoredNumbersAndAdvancesTheCounter) {
    CategoryList categories;
    // Each restore moves the counter on by one, whatever number the record carries: 30 + 24 = 54,
    // and the next new category gets 55.
    categories.set_counter(30);
    for (uint16_t n = 1; n <= 24; ++n) categories.restore({.sub_id = 0, .top_id = n, .name = u"c"});
    EXPECT_EQ(categories.counter(), 54u);
    EXPECT_EQ(add_category(categories, 0, u"新")->top_id, 55);
}

TEST(AddCategory, RefusesNumbersPast65535) {
    CategoryList categories;
    // Leaves exactly one number. The second add fails for want of a number although the list has
    // places, and it changes neither the size nor the counter.
    categories.set_counter(65534);
    EXPECT_EQ(add_category(categories, 0, u"last")->top_id, 65535);
    EXPECT_EQ(add_category(categories, 0, u"one too many"), nullptr);
    EXPECT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories.counter(), 65535u);
}

class CategoryOperations : public ::testing::Test {
  protected:
    void SetUp() override { create_default_categories(categories); }
    // Throws on an unknown name, so the returned reference is one to a category stored in the
    // list.
    Category& named(std::u16string_view name) {
        for (Category& c : categories)
            if (c.name == name) return c;
        throw std::runtime_error("no such category");
    }
    // The record takes the category's address, which is what category_in_use compares, so a copy
    // of the category would not do here.
    void use(Category& category) {
        journal_add_entry(journal, {.date = make_date(2003, 1, 1), .category = &category});
    }

    CategoryList categories;
    Journal journal;
};

TEST_F(CategoryOperations, DeleteGivesItsFourResults) {
    // The first category has no children and no records yet, so its own refusal shows. Once a
    // record uses it, in_use takes precedence.
    EXPECT_EQ(delete_category(categories, journal, 1), CategoryDeleteResult::first_category);
    use(named(u"开户金额"));
    EXPECT_EQ(delete_category(categories, journal, 1), CategoryDeleteResult::in_use);
    EXPECT_EQ(delete_category(categories, journal, 13), CategoryDeleteResult::has_children);
    EXPECT_EQ(delete_category(categories, journal, 99), CategoryDeleteResult::in_use)
        << "no such key";
    use(named(u"食物"));
    EXPECT_EQ(delete_category(categories, journal, 14), CategoryDeleteResult::in_use);
    EXPECT_EQ(categories.size(), 24u) << "a refused delete changes nothing";

    // Three of the four children go. The remaining 14 is still used by the journal and in turn
    // keeps 13 from being deleted.
    for (uint16_t key : {15, 16, 17}) {
        EXPECT_EQ(delete_category(categories, journal, key), CategoryDeleteResult::done);
    }
    EXPECT_EQ(delete_category(categories, journal, 13), CategoryDeleteResult::has_children)
        << "食物 is still there";
    // Without records 14 can go, and 13 after it; the other order would be refused. Five deletes
    // in all leave 24 - 5 = 19.
    journal.reset();
    EXPECT_EQ(delete_category(categories, journal, 14), CategoryDeleteResult::done);
    EXPECT_EQ(delete_category(categories, journal, 13), CategoryDeleteResult::done);
    EXPECT_EQ(categories.size(), 19u);
    EXPECT_EQ(find_category(categories, 13), nullptr);
}

TEST_F(CategoryOperations, AFirstCategoryWithChildrenAndAnEmptyList) {
    CategoryList tree;
    // The root gets number 1 and the branch number 2 under it. The children are reported before
    // the rule that protects the first category.
    add_category(tree, 0, u"根");
    add_category(tree, 1, u"枝");
    EXPECT_EQ(delete_category(tree, journal, 1), CategoryDeleteResult::has_children);
    CategoryList empty;
    EXPECT_EQ(delete_category(empty, journal, 1), CategoryDeleteResult::in_use);
}

TEST_F(CategoryOperations, ChildrenAndUse) {
    EXPECT_TRUE(category_has_children(categories, named(u"生活费")));
    EXPECT_FALSE(category_has_children(categories, named(u"旅行")));
    // A second-level category has no children even when another one follows it, as 房租 follows 食物
    // here.
    EXPECT_FALSE(category_has_children(categories, named(u"食物")));
    EXPECT_FALSE(category_has_children(categories, named(u"其它收入"))) << "the last one";
    EXPECT_FALSE(category_in_use(journal, named(u"工资")));
    use(named(u"工资"));
    EXPECT_TRUE(category_in_use(journal, named(u"工资")));
}

TEST_F(CategoryOperations, NamesAreTakenUnitByUnitOverBothLevels) {
    EXPECT_TRUE(category_name_taken(categories, u"食物", nullptr));
    EXPECT_FALSE(category_name_taken(categories, u"食物", &named(u"食物"))) << "its own name";
    EXPECT_TRUE(category_name_taken(categories, u"资金互转", &named(u"工资")));
    // A trailing space makes a different name, because nothing is trimmed before the comparison.
    EXPECT_FALSE(category_name_taken(categories, u"食物 ", nullptr));
    rename_category(named(u"食物"), u"伙食");
    // Renaming changes the name alone; the numbers, and with them the place in the tree, stay.
    EXPECT_EQ(category_key(named(u"伙食")), 14);
    EXPECT_EQ(named(u"伙食").top_id, 13);
}

}  // namespace
}  // namespace pw
