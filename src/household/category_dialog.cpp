/*
 * Runs the category dialog for both renaming and adding. The controls are set up first, then the
 * confirm handlers are attached, and then the dialog runs; on confirmation the controls are read
 * into a CategoryForm, checked and saved. The local flag `saved` carries the outcome from the save
 * handler to the caller.
 */
#include "household/category_dialog.h"

#include "household/category_form.h"
#include "platform/device_dialog.h"
#include "platform/dialog_confirm.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/category_dialogs.h"

namespace pw {
namespace {

// A category keeps its level for life: renaming shows it and does not offer to change it.
void show_renaming(DeviceDialog& dialog, const Category& category) {
    dialog.set_caption(QStringLiteral("修改收支分类名称"));
    dialog.set_text(category_dialog::kName, to_qstring(category.name));
    dialog.enable(category_dialog::kFirstLevel, false);
    dialog.enable(category_dialog::kSecondLevel, false);
    dialog.check(
        category.sub_id != 0 ? category_dialog::kSecondLevel : category_dialog::kFirstLevel, true);
}

void show_adding(DeviceDialog& dialog) {
    dialog.set_caption(QStringLiteral("新添收支分类"));
    dialog.check(category_dialog::kFirstLevel, true);
}

CategoryForm form_of(const DeviceDialog& dialog) {
    // When renaming, the level is read from the disabled buttons too, but the check returns before
    // using it.
    return {.name = to_u16(dialog.text(category_dialog::kName)),
            .second_level = dialog.is_checked(category_dialog::kSecondLevel)};
}

}  // namespace

bool run_category_dialog(QWidget* screen, CategoryList& categories, Category* renaming,
                         const Category* prospective_parent) {
    DeviceDialog dialog(screen, category_dialog::dialog_template());
    if (renaming) {
        show_renaming(dialog, *renaming);
    } else {
        show_adding(dialog);
    }
    dialog.focus(category_dialog::kName);
    bool saved = false;
    // The handlers refer to this function's locals, so they must not be called after it returns.
    on_confirm<CategoryToSave, CategoryField>(
        dialog,
        [&] {
            return check_category_form(categories, form_of(dialog), renaming, prospective_parent);
        },
        [](CategoryField) { return category_dialog::kName; },
        [&](const CategoryToSave& category) {
            // Stays false when the add returns null, so the caller hears of real changes only.
            saved = save_category(categories, category) != nullptr;
        });
    ui_seam::run_dialog(dialog);
    return saved;
}

}  // namespace pw
