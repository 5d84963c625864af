/*
 * Shows the category tree in a list and turns the new, edit and delete commands and a tap on a row
 * into calls to the category dialog or to delete_category. The commands take the chosen category
 * out of the host's shared state with std::exchange before anything is shown, so even a cancelled
 * command leaves no current category; a tap leaves it in place. Edits and deletes test for the
 * transfer category first and end in a warning there.
 */
#include "household/category_list_screen.h"

#include <utility>

#include "household/categories.h"
#include "household/category_dialog.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"

namespace pw {
namespace {

constexpr std::u16string_view kCaption = u"收支分类";

ListDescription<Category> category_list() {
    return {.id = CategoryListScreen::kListId,
            .geometry = {0, 0, 240, 270},
            .columns = {{QStringLiteral("分类名称"), 220, Qt::AlignLeft, ColumnFit::gives_way}},
            .text_of = [](const Category& category,
                          int) { return to_qstring(shown_category_name(category)); },
            .texts = {.caption = std::u16string(kCaption),
                      .nothing_to_edit = u"请选择要修改的收支分类!",
                      .nothing_to_delete = u"请选择要删除的收支分类!",
                      .delete_question = u"将删除此收支分类,确实要删除吗!"}};
}

void warn(QWidget* owner, std::u16string text) {
    ui_seam::show_message(owner, {std::move(text), std::u16string(kCaption), MessageIcon::warning});
}

// Nothing for a done delete.
std::u16string delete_refusal(CategoryDeleteResult result) {
    switch (result) {
        case CategoryDeleteResult::in_use:
            return u"此收支分类已经被使用,不能删除!";
        case CategoryDeleteResult::has_children:
            return u"请先删除此收支分类的二级分类!";
        case CategoryDeleteResult::first_category:
            return u"不能删除所有收支分类!";
        case CategoryDeleteResult::done:
            break;
    }
    return {};
}

}  // namespace

CategoryListScreen* CategoryListScreen::open(ScreenHost& host, Store& store) {
    begin_screen(host, {.kind = ScreenKind::category_list});
    return new CategoryListScreen(host, store);
}

// The callbacks capture this and use host_ and store_, which are declared ahead of list_ and so
// are set before it is built. The first fill comes last, once the callbacks and commands are in
// place.
CategoryListScreen::CategoryListScreen(ScreenHost& host, Store& store)
    : host_(host),
      store_(store),
      list_(host, category_list(),
            {.rows = [this] { return every_row<Category>(store_.categories); },
             .chosen = [this](Category* category) { host_.state().chosen.category = category; },
             .opened = [this](Category& category) { rename(&category); }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    host_.set_screen_commands(ScreenKind::category_list,
                              {.new_item = [this] { new_category(); },
                               .edit_item = [this] { edit_category(); },
                               .delete_item = [this] { delete_category_with_confirmation(); }});
    list_.fill();
}

void CategoryListScreen::new_category() {
    // The chosen category goes in as the possible parent; the null before it asks for a new
    // category instead of a rename.
    Category* parent = std::exchange(host_.state().chosen.category, nullptr);
    list_.save_and_refill(
        run_category_dialog(host_.dialog_parent(), store_.categories, nullptr, parent));
}

void CategoryListScreen::edit_category() {
    Category* category = std::exchange(host_.state().chosen.category, nullptr);
    // category is null when nothing is current. That passes this test and reaches edit_chosen,
    // which answers with the nothing_to_edit text.
    if (is_transfer_category(category)) {
        rename(category);
        return;
    }
    list_.edit_chosen(category, [this](Category& chosen) { return rename_in_dialog(chosen); });
}

void CategoryListScreen::delete_category_with_confirmation() {
    Category* category = std::exchange(host_.state().chosen.category, nullptr);
    if (is_transfer_category(category)) {
        warn(host_.dialog_parent(), u"不能删除的基本收支分类!");
        list_.fill();
        return;
    }
    list_.delete_chosen(category, [this](Category& chosen) {
        // Runs once the question is confirmed. chosen is not used after this call, because a done
        // delete takes the category out of the store.
        const CategoryDeleteResult result =
            delete_category(store_.categories, store_.journal, category_key(chosen));
        if (result == CategoryDeleteResult::done) return true;
        // The category stays: the list shows it again behind the message.
        list_.fill();
        ui_seam::show_message(host_.dialog_parent(),
                              {delete_refusal(result), u"错误!", MessageIcon::error});
        return false;
    });
}

// One tap on a row, or the edit command.
void CategoryListScreen::rename(Category* category) {
    // edit_category comes here with the transfer category alone, and a tap with the address of its
    // row's category, so the pointer is not null at the dereference below.
    if (is_transfer_category(category)) {
        warn(host_.dialog_parent(), u"不能修改的基本收支分类!");
        list_.fill();
        return;
    }
    list_.save_and_refill(rename_in_dialog(*category));
}

bool CategoryListScreen::rename_in_dialog(Category& category) {
    return run_category_dialog(host_.dialog_parent(), store_.categories, &category, nullptr);
}

}  // namespace pw
