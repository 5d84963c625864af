#include "household/entry_dialog.h"

#include <algorithm>
#include <vector>

#include "accounts/account_kinds.h"
#include "household/entry_form.h"
#include "platform/device_dialog.h"
#include "platform/dialog_confirm.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/entry_dialogs.h"

namespace pw {
namespace {

using namespace entry_dialog;

// What the two lists offer, in the order of their items.
struct Choices {
    std::vector<Category*> categories;
    std::vector<Account*> targets;
};

template <typename T>
bool contains(const std::vector<T*>& items, const T* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

template <typename T>
int index_of(const std::vector<T*>& items, const T* item) {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

template <typename T>
T* chosen(const std::vector<T*>& items, int64_t value) {
    return value >= 0 && value < static_cast<int64_t>(items.size())
               ? items[static_cast<size_t>(value)]
               : nullptr;
}

// A second-level category stands one space in.
QString category_text(const Category* category) {
    if (!category) return {};
    return to_qstring((category->sub_id != 0 ? u" " : u"") + category->name);
}

// The categories not set aside and the other household accounts.
// A record opened for a change keeps what it names even when the lists would not offer it (a
// category set aside, a foreign file's odd other side): it is added at the end, chosen.
Choices fill_lists(DeviceDialog& dialog, Store& store, const Account& account,
                   const EntryForm& shown, bool editing) {
    Choices choices;
    for (Category& category : store.categories) {
        if (category.reserved == 0) choices.categories.push_back(&category);
    }
    for (Account& other : store.accounts) {
        if (&other != &account && kind_in_book(other.kind, ActiveBook::household))
            choices.targets.push_back(&other);
    }
    const bool transfer = shown.kind == EntryKind::transfer;
    if (editing && !transfer && !contains(choices.categories, shown.category))
        choices.categories.push_back(shown.category);
    if (editing && transfer && shown.target && !contains(choices.targets, shown.target))
        choices.targets.push_back(shown.target);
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
    dialog.set_text(kAccountLabel,
                    transfer ? QStringLiteral("目标帐户:") : QStringLiteral("帐户：当前账户"));
    dialog.set_text(kCategoryLabel,
                    transfer ? QStringLiteral("转帐方向:") : QStringLiteral("收支分类:"));
    dialog.show_control(kTargetAccount, transfer);
    dialog.show_control(kDirectionIn, transfer);
    dialog.show_control(kDirectionOut, transfer);
    dialog.show_control(kCategory, !transfer);
}

void show_form(DeviceDialog& dialog, const EntryForm& form, const Choices& choices) {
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

// The picker gives the day; the time of day stays the one the entry was shown with.
Date chosen_date(const DeviceDialog& dialog, const Date& shown) {
    const Date day = dialog.date(kDate);
    return make_date_time(day.year, day.month, day.day, shown.hour, shown.minute, shown.second);
}

EntryForm form_of(const DeviceDialog& dialog, const Choices& choices, const EntryForm& shown) {
    const std::u16string amount = to_u16(dialog.text(kAmount));
    return {.kind = static_cast<EntryKind>(dialog.selected(kKindTabs) + 1),
            .date = chosen_date(dialog, shown.date),
            .category = chosen(choices.categories, dialog.selected_value(kCategory)),
            .target = chosen(choices.targets, dialog.selected_value(kTargetAccount)),
            .amount = amount,
            .exact_amount = amount == shown.amount ? shown.exact_amount : std::nullopt,
            .direction =
                dialog.is_checked(kDirectionOut) ? TransferDirection::out : TransferDirection::in,
            .note = to_u16(dialog.text(kNote))};
}

int control_of(EntryField field) {
    return field == EntryField::target_account ? kTargetAccount : kAmount;
}

}  // namespace

bool run_entry_dialog(QWidget* screen, Store& store, Account& account, Transaction* editing) {
    DeviceDialog dialog(screen, dialog_template());
    dialog.set_items(kKindTabs,
                     {QStringLiteral("收入"), QStringLiteral("支出"), QStringLiteral("转帐")});
    const EntryForm shown = entry_form_of(editing, account, local_now());
    const Choices choices = fill_lists(dialog, store, account, shown, editing != nullptr);
    show_form(dialog, shown, choices);
    dialog.on_tab_changed(kKindTabs,
                          [&](int now) { show_tab(dialog, static_cast<EntryKind>(now + 1)); });
    dialog.focus(kAmount);
    bool saved = false;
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
                saved = create_entry(store, inputs) != nullptr;
            }
        });
    ui_seam::run_dialog(dialog);
    return saved;
}

}  // namespace pw
