/*
 * Runs the entry dialog: fills its lists, shows a new or existing entry, and stores what the user
 * confirms. An EntryForm is the go-between: show_form writes it to the controls and form_of reads
 * it back for check_entry_form, whose inputs then go to create_entry or change_entry. The form
 * first shown and the choices are kept until the dialog closes, because reading back needs both.
 */
#include "household/entry_dialog.h"

#include <vector>

#include "household/entry_form.h"
#include "platform/device_dialog.h"
#include "platform/dialog_confirm.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/entry_dialogs.h"
#include "screen_kit/choice_items.h"

namespace pw {
namespace {

using namespace entry_dialog;

// A second-level category stands one space in.
QString category_text(const Category* category) {
    // The list can hold a null category, when the entry being changed has none; it shows as a
    // blank line.
    if (!category) return {};
    return to_qstring((category->sub_id != 0 ? u" " : u"") + category->name);
}

// The value of an item is its index in the returned choices, so form_of must be given these same
// choices, unchanged, to find the right category or account.
EntryChoices fill_lists(DeviceDialog& dialog, Store& store, const Account& account,
                        const EntryForm& shown, bool editing) {
    EntryChoices choices = entry_choices(store, account, shown, editing);
    for (size_t i = 0; i < choices.categories.size(); ++i)
        dialog.add_item(kCategory, category_text(choices.categories[i]), static_cast<int64_t>(i));
    for (size_t i = 0; i < choices.targets.size(); ++i)
        dialog.add_item(kTargetAccount, to_qstring(choices.targets[i]->name),
                        static_cast<int64_t>(i));
    return choices;
}

// The income and expense tabs file under a category; the transfer tab names the other account and
// the direction instead.
void show_tab(DeviceDialog& dialog, EntryKind kind) {
    const bool transfer = kind == EntryKind::transfer;
    // The two labels are shared by the tabs and change their text; only the controls beside them
    // are swapped.
    dialog.set_text(kAccountLabel,
                    transfer ? QStringLiteral("目标帐户:") : QStringLiteral("帐户：当前账户"));
    dialog.set_text(kCategoryLabel,
                    transfer ? QStringLiteral("转帐方向:") : QStringLiteral("收支分类:"));
    dialog.show_control(kTargetAccount, transfer);
    dialog.show_control(kDirectionIn, transfer);
    dialog.show_control(kDirectionOut, transfer);
    dialog.show_control(kCategory, !transfer);
}

void show_form(DeviceDialog& dialog, const EntryForm& form, const EntryChoices& choices) {
    // Tabs count from 0 and kinds from 1, so income, kind 1, is tab 0. form_of adds the 1 back,
    // which ties the order of the tabs to the values of EntryKind.
    dialog.select(kKindTabs, static_cast<int>(form.kind) - 1);
    dialog.select(kCategory, index_of(choices.categories, form.category));
    dialog.select(kTargetAccount, index_of(choices.targets, form.target));
    dialog.set_date(kDate, form.date);
    dialog.set_text(kAmount, to_qstring(form.amount));
    dialog.set_text(kNote, to_qstring(form.note));
    dialog.check(kDirectionIn, form.direction == TransferDirection::in);
    dialog.check(kDirectionOut, form.direction == TransferDirection::out);
    show_tab(dialog, form.kind);
}

EntryForm form_of(const DeviceDialog& dialog, const EntryChoices& choices, const EntryForm& shown) {
    // While the text is the same as shown, the exact amount goes along with it. A stored 12.345
    // appears with two decimals, and confirming it untouched must not book the rounded figure. Any
    // other text drops the exact amount, so the text is read instead.
    const std::u16string amount = to_u16(dialog.text(kAmount));
    return {.kind = static_cast<EntryKind>(dialog.selected(kKindTabs) + 1),
            .date = day_at_time_of(dialog.date(kDate), shown.date),
            .category = item_of_value(choices.categories, dialog.selected_value(kCategory)),
            .target = item_of_value(choices.targets, dialog.selected_value(kTargetAccount)),
            .amount = amount,
            .exact_amount = amount == shown.amount ? shown.exact_amount : std::nullopt,
            .direction =
                dialog.is_checked(kDirectionOut) ? TransferDirection::out : TransferDirection::in,
            .note = to_u16(dialog.text(kNote))};
}

// Names the control a refusal belongs to; whatever does not concern the target goes to the amount.
int control_of(EntryField field) {
    return field == EntryField::target_account ? kTargetAccount : kAmount;
}

}  // namespace

bool run_entry_dialog(QWidget* screen, Store& store, Account& account, Transaction* editing) {
    DeviceDialog dialog(screen, dialog_template());
    dialog.set_items(kKindTabs,
                     {QStringLiteral("收入"), QStringLiteral("支出"), QStringLiteral("转帐")});
    // Stays as it was while the user edits: form_of compares the amount text with it and takes its
    // date into account.
    const EntryForm shown = entry_form_of(editing, account, local_now());
    const EntryChoices choices = fill_lists(dialog, store, account, shown, editing != nullptr);
    // Has to follow fill_lists, since it selects items by their position in the filled lists.
    show_form(dialog, shown, choices);
    dialog.on_tab_changed(kKindTabs,
                          [&](int now) { show_tab(dialog, static_cast<EntryKind>(now + 1)); });
    dialog.focus(kAmount);
    // Stays false when the dialog is closed without a successful confirm.
    bool saved = false;
    // The controls are read anew at each check, and storing gets only inputs that passed it. The
    // callbacks refer to locals of this function, so they must not be used after it returns.
    on_confirm<EntryInputs, EntryField>(
        dialog,
        [&] {
            return check_entry_form(store.journal, form_of(dialog, choices, shown), account,
                                    editing == nullptr);
        },
        control_of,
        [&](const EntryInputs& inputs) {
            if (editing) {
                change_entry(store, *editing, inputs);
                saved = true;
            } else {
                // No record comes back when the journal is full, and the caller is then told that
                // nothing was stored.
                saved = create_entry(store, inputs) != nullptr;
            }
        });
    ui_seam::run_dialog(dialog);
    return saved;
}

}  // namespace pw
