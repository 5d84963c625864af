/*
 * Checks ordering and key lookup in the category list when records arrive out of order or share a
 * key.
 */
#include "store/category_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pw {
namespace {

std::vector<std::u16string> names_in_order(const CategoryList& categories) {
    std::vector<std::u16string> names;
    for (const Category& c : categories) names.push_back(c.name);
    return names;
}

TEST(CategoryList, PlacesRecordsBySortKeyWhateverTheFileOrder) {
    CategoryList categories;
    // The child is restored before its parent, yet must end up behind both records with top_id 2.
    // Those two tie, so they keep their order of arrival.
    categories.restore({.sub_id = 5, .top_id = 2, .name = u"child"});
    categories.restore({.sub_id = 0, .top_id = 3, .name = u"three"});
    categories.restore({.sub_id = 0, .top_id = 2, .name = u"two"});
    categories.restore({.sub_id = 0, .top_id = 2, .name = u"two again"});
    EXPECT_EQ(names_in_order(categories),
              (std::vector<std::u16string>{u"two", u"two again", u"child", u"three"}));
    EXPECT_EQ(categories.find(2)->name, u"two") << "the first of equal keys";
}

TEST(CategoryList, RemovingTheFirstOfTwoEqualKeysFindsTheOther) {
    CategoryList categories;
    Category* first = categories.restore({.sub_id = 0, .top_id = 7, .name = u"a"});
    categories.restore({.sub_id = 0, .top_id = 7, .name = u"b"});
    // Two records share the key, so removal lowers the count to 1 and must move the index entry on
    // to "b" instead of erasing it.
    EXPECT_TRUE(categories.remove(first));
    EXPECT_EQ(categories.find(7)->name, u"b");
}

}  // namespace
}  // namespace pw
