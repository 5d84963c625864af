#include "household/household_records_screen.h"

#include "accounts/account_picker_widget.h"
#include "common/number_text.h"
#include "household/entries.h"
#include "household/entry_dialog.h"
#include "household/household_sorting.h"
#include "platform/qt_text.h"
#include "store/journal_operations.h"

namespace pw {
namespace {

constexpr int kMiddleColumn = 1;

QString middle_header(bool notes) {
    return notes ? QStringLiteral("说 明") : QStringLiteral("收 支 分 类");
}

QString middle_text(const Transaction& entry, bool notes) {
    if (notes) return to_qstring(entry.note);
    return entry.category ? to_qstring(entry.category->name) : QString();
}

ListDescription records_list(ShellState& state, Store& store,
                             std::function<void(int column)> header_clicked) {
    return {
        .id = HouseholdRecordsScreen::kListId,
        .geometry = {0, 0, 240, 240},
        .columns = {{QStringLiteral("日 期"), 65, Qt::AlignHCenter},
                    {middle_header(state.notes_in_middle_column), 111, Qt::AlignHCenter,
                     ColumnFit::gives_way},
                    {QStringLiteral("金 额"), 60, Qt::AlignRight}},
        .text_of =
            [&state, &store](const void* record, int column) {
                const auto& entry = *static_cast<const Transaction*>(record);
                if (column == 0) return to_qstring(date_text(entry.date));
                if (column == 1) return middle_text(entry, state.notes_in_middle_column);
                if (!store.current_account) return QString();
                return to_qstring(money_text(booked_amount(entry, *store.current_account)));
            },
        .flips_direction = [](int column) { return column != kMiddleColumn; },
        .header_clicked = std::move(header_clicked),
        .compare =
            [](const void* a, const void* b, int column, bool flipped) {
                return compare_entries(*static_cast<const Transaction*>(a),
                                       *static_cast<const Transaction*>(b), column, flipped);
            },
        .sort_key = [](const void* record, int column) -> std::optional<double> {
            if (column != 0) return std::nullopt;
            return static_cast<double>(day_number(static_cast<const Transaction*>(record)->date));
        },
        .caption = u"收支记账",
        .nothing_to_edit = u"请选择要修改的收支记录!",
        .nothing_to_delete = u"请选择要删除的收支记录!",
        .delete_question = u"将删除此收支记录的全部信息,确实要删除吗!"};
}

}  // namespace

HouseholdRecordsScreen* HouseholdRecordsScreen::open(ScreenHost& host, Store& store) {
    ShellState& state = host.state();
    state.screen_kind = ScreenKind::household_records;
    state.list_range = ListRange::all;
    state.sort_flipped = false;
    state.current_record = nullptr;
    host.clear_screen();
    auto* screen = new HouseholdRecordsScreen(host, store);
    recompute_balances(store.accounts, store.journal, state.active_book);
    screen->fill();
    return screen;
}

HouseholdRecordsScreen::HouseholdRecordsScreen(ScreenHost& host, Store& store)
    : host_(host),
      store_(store),
      list_(host,
            records_list(host.state(), store, [this](int column) { switch_middle_column(column); }),
            {.chosen =
                 [this](void* record) {
                     host_.state().current_record = static_cast<Transaction*>(record);
                 },
             .opened = [this](void* record) { edit_entry(static_cast<Transaction*>(record)); }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    picker_ = new AccountPicker(host.client(), store, ActiveBook::household,
                                [this] { host_.open_account_records(store_.current_account); });
    picker_->show();
    host.add_to_screen(picker_);
    host.set_screen_commands(ScreenKind::household_records,
                             {.new_item = [this] { new_entry(); },
                              .edit_item =
                                  [this] {
                                      Transaction* entry = host_.state().current_record;
                                      host_.state().current_record = nullptr;
                                      if (list_.can_edit(entry)) {
                                          edit_entry(entry);
                                      } else {
                                          fill();
                                      }
                                  },
                              .delete_item = [this] { delete_entry_with_confirmation(); },
                              .refresh = [this] { fill(); }});
}

// A click on the middle header shows notes instead of categories, or back; the rows stay put.
void HouseholdRecordsScreen::switch_middle_column(int column) {
    if (column != kMiddleColumn) return;
    bool& notes = host_.state().notes_in_middle_column;
    notes = !notes;
    list_.view()->list_model()->set_header(kMiddleColumn, middle_header(notes));
}

void HouseholdRecordsScreen::fill() {
    Account* account = store_.current_account;
    std::vector<Transaction*> entries;
    if (account) {
        entries =
            entries_of_account(store_.journal, *account, host_.state().list_range, local_now());
    }
    host_.state().figures.screen_total = account ? entries_total(entries, *account) : 0.0;
    list_.set_rows({entries.begin(), entries.end()});
    host_.repaint();
}

void HouseholdRecordsScreen::new_entry() {
    if (!store_.current_account) return;
    after_change(run_entry_dialog(host_.dialog_parent(), store_, *store_.current_account, nullptr));
}

void HouseholdRecordsScreen::edit_entry(Transaction* entry) {
    if (!store_.current_account || !entry) return;
    after_change(run_entry_dialog(host_.dialog_parent(), store_, *store_.current_account, entry));
}

void HouseholdRecordsScreen::delete_entry_with_confirmation() {
    Transaction* entry = host_.state().current_record;
    host_.state().current_record = nullptr;
    const bool confirmed = list_.confirm_delete(entry);
    if (confirmed) {
        list_.forget_rows();
        delete_entry(store_, *entry);
    }
    after_change(confirmed);
}

// On disk first, then on the screen.
void HouseholdRecordsScreen::after_change(bool changed) {
    if (changed) host_.save_changes();
    fill();
}

}  // namespace pw
