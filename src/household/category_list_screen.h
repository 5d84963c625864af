#pragma once

#include <QObject>

#include "shell/screen_list.h"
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

    // Rows in collection order again.
    void fill();

  private:
    CategoryListScreen(ScreenHost& host, Store& store);

    void new_category();
    void edit_category();
    void delete_category_with_confirmation();
    void rename(Category* category);
    void save_and_refill(bool changed);

    ScreenHost& host_;
    Store& store_;
    ScreenList list_;
};

}  // namespace pw
