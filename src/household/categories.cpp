/*
 * Implements the rules for household categories on top of CategoryList, which stores and sorts
 * them. Both levels draw their numbers from one counter in the list, and a second-level category
 * also carries the number of its parent, which places it behind that parent. Journal records point
 * at categories by address, so a delete first looks for children and for records and removes the
 * category last. The transfer category is recognised by its name alone.
 */
#include "household/categories.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace pw {

bool category_list_has_room(const CategoryList& categories) {
    return !categories.full() && categories.counter() < kMaxCategoryNumber;
}

Category* add_category(CategoryList& categories, uint16_t top_id, std::u16string name) {
    if (!category_list_has_room(categories)) return nullptr;
    // The room test keeps the counter below 65535 before this step, so the advanced value fits
    // into 16 bits.
    const auto number = static_cast<uint16_t>(categories.advance_counter());
    Category category;
    // With the counter at 24, a category under 13 gets sub_id 25 and top_id 13; a first-level one
    // gets sub_id 0 and top_id 25.
    category.sub_id = top_id == 0 ? 0 : number;
    category.top_id = top_id == 0 ? number : top_id;
    category.name = std::move(name);
    return categories.insert(std::move(category));
}

Category* find_category(const CategoryList& categories, uint16_t key) {
    return categories.find(key);
}

bool is_transfer_category(const Category* category) {
    return category && category->name == kTransferCategoryName;
}

Category* find_transfer_category(CategoryList& categories) {
    for (Category& category : categories) {
        if (is_transfer_category(&category)) return &category;
    }
    return nullptr;
}

std::u16string shown_category_name(const Category& category) {
    return (category.sub_id != 0 ? u"  " : u"") + category.name;
}

bool category_has_children(const CategoryList& categories, const Category& category) {
    if (category.sub_id != 0) return false;
    for (auto it = categories.begin(); it != categories.end(); ++it) {
        // The search goes by address to get an iterator, whose successor is then examined. A copy
        // that is not in the list therefore has no children.
        if (&*it != &category) continue;
        // The list sorts second-level categories directly behind their parent, so looking at one
        // neighbour is enough. The last category has none.
        const auto next = std::next(it);
        return next != categories.end() && next->sub_id != 0;
    }
    return false;
}

bool category_in_use(const Journal& journal, const Category& category) {
    return std::any_of(journal.begin(), journal.end(),
                       [&](const Transaction& record) { return record.category == &category; });
}

bool category_name_taken(const CategoryList& categories, std::u16string_view name,
                         const Category* excluded) {
    return std::any_of(categories.begin(), categories.end(), [&](const Category& category) {
        // The excluded category is skipped by address, so a second category with the same name
        // still counts. With none excluded, the whole list is compared.
        return &category != excluded && category.name == name;
    });
}

void rename_category(Category& category, std::u16string name) {
    category.name = std::move(name);
}

CategoryDeleteResult delete_category(CategoryList& categories, const Journal& journal,
                                     uint16_t key) {
    // Must come before begin() is dereferenced. An empty list reports in_use, as an unknown key
    // does further down.
    if (categories.size() == 0) return CategoryDeleteResult::in_use;
    const Category& first = *categories.begin();
    // No path in this branch removes anything; it only picks the reason, with children before use
    // and first_category last.
    if (category_key(first) == key) {
        if (category_has_children(categories, first)) return CategoryDeleteResult::has_children;
        return category_in_use(journal, first) ? CategoryDeleteResult::in_use
                                               : CategoryDeleteResult::first_category;
    }
    const Category* category = find_category(categories, key);
    if (!category) return CategoryDeleteResult::in_use;
    if (category_has_children(categories, *category)) return CategoryDeleteResult::has_children;
    // Records hold the address of their category, so removing one in use would leave them pointing
    // at a destroyed object.
    if (category_in_use(journal, *category)) return CategoryDeleteResult::in_use;
    categories.remove(category);
    return CategoryDeleteResult::done;
}

void create_default_categories(CategoryList& categories) {
    struct DefaultCategory {
        const char16_t* name;
        bool under_living_costs;
    };
    static constexpr std::array<DefaultCategory, 24> kDefaults{{
        {u"开户金额", false}, {u"资金互转", false}, {u"工资", false},     {u"转账", false},
        {u"衣物", false},     {u"休闲娱乐", false}, {u"外出就餐", false}, {u"家用", false},
        {u"保险", false},     {u"医药", false},     {u"电话费", false},   {u"旅行", false},
        {u"生活费", false},   {u"食物", true},      {u"房租", true},      {u"水电气", true},
        {u"日常用品", true},  {u"交通费", false},   {u"银行费用", false}, {u"电脑", false},
        {u"汽车", false},     {u"礼物", false},     {u"其它支出", false}, {u"其它收入", false},
    }};
    // The number 生活费 receives as the thirteenth entry of kDefaults. Adding or moving entries
    // before it changes that number, and this constant must follow.
    constexpr uint16_t kLivingCosts = 13;  // "生活费"
    // Also sets the counter back to 0, without which the numbers would not start at 1 and the four
    // children would miss their parent.
    categories.reset();
    for (const DefaultCategory& category : kDefaults) {
        add_category(categories, category.under_living_costs ? kLivingCosts : 0, category.name);
    }
}

}  // namespace pw
