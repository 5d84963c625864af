#include "household/categories.h"

#include <array>

namespace pw {

Category* add_category(CategoryList& categories, uint16_t top_id, std::u16string name) {
    if (categories.full() || categories.counter() >= kMaxCategoryNumber) return nullptr;
    const auto number = static_cast<uint16_t>(categories.advance_counter());
    Category category;
    category.sub_id = top_id == 0 ? 0 : number;
    category.top_id = top_id == 0 ? number : top_id;
    category.name = std::move(name);
    return categories.insert(std::move(category));
}

Category* find_category(const CategoryList& categories, uint16_t key) {
    return categories.find(key);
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
    constexpr uint16_t kLivingCosts = 13;  // "生活费"
    categories.reset();
    for (const DefaultCategory& category : kDefaults) {
        add_category(categories, category.under_living_costs ? kLivingCosts : 0, category.name);
    }
}

}  // namespace pw
