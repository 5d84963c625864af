#pragma once

#include <QObject>

#include "screen_kit/screen_list.h"
#include "store/store.h"

namespace pw {

// Screen 2: the category tree, second-level names indented under their parents, and the ways to
// add, rename and delete a category.
class CategoryListScreen : public QObject {
    Q_OBJECT

  public:
    static constexpr int kListId = 0x8807;

    // Builds the screen in place of the current one.
    static CategoryListScreen* open(ScreenHost& host, Store& store);

  private:
    CategoryListScreen(ScreenHost& host, Store& store);

    void new_category();
    void edit_category();
    void delete_category_with_confirmation();
    void rename(Category* category);
    bool rename_in_dialog(Category& category);

    ScreenHost& host_;
    Store& store_;
    ScreenList<Category> list_;
};

}  // namespace pw
