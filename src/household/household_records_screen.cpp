/*
 * Lists the entries of the store's current household account in three columns and routes the
 * screen's commands to the entry dialog and the journal. The list gets its texts, sorting and
 * messages from a description, and its rows, total and actions from callbacks. Rows, amounts and
 * dialog read the current account from the store at each call, so none of them keeps a copy. The
 * middle column's mode lives in the shell's state, which header and cells share.
 */
#include "household/household_records_screen.h"

#include <utility>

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

// The callbacks keep references to `state` and `store`, so both must outlive the list. The middle
// column is left out of direction flipping because its header click switches the text.
ListDescription<Transaction> records_list(ShellState& state, Store& store,
                                          std::function<void(int column)> header_clicked) {
    return {.id = HouseholdRecordsScreen::kListId,
            .geometry = {0, 0, 240, 240},
            .columns = {{QStringLiteral("日 期"), 65, Qt::AlignHCenter},
                        {middle_header(state.list.notes_in_middle_column), 111, Qt::AlignHCenter,
                         ColumnFit::gives_way},
                        {QStringLiteral("金 额"), 60, Qt::AlignRight}},
            .text_of =
                [&state, &store](const Transaction& entry, int column) {
                    if (column == 0) return to_qstring(date_text(entry.date));
                    if (column == 1) return middle_text(entry, state.list.notes_in_middle_column);
                    // The amount depends on the side it is read from: a transfer of 50 reads
                    // -50.00 in the paying account and 50.00 in the receiving one.
                    if (!store.current_account) return QString();
                    return to_qstring(money_text(booked_amount(entry, *store.current_account)));
                },
            .flips_direction = [](int column) { return column != kMiddleColumn; },
            .header_clicked = std::move(header_clicked),
            .compare = compare_entries,
            .sort_key = entry_sort_key,
            .key_order = money_order,
            .texts = {.caption = u"收支记账",
                      .nothing_to_edit = u"请选择要修改的收支记录!",
                      .nothing_to_delete = u"请选择要删除的收支记录!",
                      .delete_question = u"将删除此收支记录的全部信息,确实要删除吗!"}};
}

}  // namespace

HouseholdRecordsScreen* HouseholdRecordsScreen::open(ScreenHost& host, Store& store) {
    begin_screen(
        host, {.kind = ScreenKind::household_records, .range = ListRange::all, .unsorted = true});
    // The constructor hands the object to the list's view as its child, so the caller must not
    // delete it.
    return new HouseholdRecordsScreen(host, store);
}

HouseholdRecordsScreen::HouseholdRecordsScreen(ScreenHost& host, Store& store)
    : host_(host),
      store_(store),
      list_(host,
            records_list(host.state(), store, [this](int column) { switch_middle_column(column); }),
            {.rows = [this] { return entries_in_range(); },
             .show_figures =
                 [this](const std::vector<Transaction*>& entries) {
                     const Account* account = store_.current_account;
                     host_.state().figures.screen_total =
                         account ? entries_total(entries, *account) : 0.0;
                 },
             .chosen = [this](Transaction* entry) { host_.state().chosen.record = entry; },
             .opened = [this](Transaction& entry) { list_.save_and_refill(run_dialog(&entry)); }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    // Choosing an account opens the records screen anew instead of refilling this one.
    picker_ = new AccountPicker(host.client(), store, ActiveBook::household,
                                [this] { host_.open_account_records(store_.current_account); });
    picker_->show();
    host.add_to_screen(picker_);
    host.set_screen_commands(
        ScreenKind::household_records,
        {.new_item = [this] { list_.save_and_refill(run_dialog(nullptr)); },
         .edit_item =
             [this] {
                 // The chosen record is cleared before the action runs, so the shell's state
                 // cannot keep a pointer to an entry that a delete frees.
                 list_.edit_chosen(std::exchange(host_.state().chosen.record, nullptr),
                                   [this](Transaction& entry) { return run_dialog(&entry); });
             },
         .delete_item =
             [this] {
                 list_.delete_chosen(std::exchange(host_.state().chosen.record, nullptr),
                                     [this](Transaction& entry) {
                                         delete_entry(store_, entry);
                                         // As with the dialog's result, true means the journal
                                         // changed.
                                         return true;
                                     });
             },
         .refresh = [this] { list_.fill(); },
         .choose_record = record_chooser(list_)});
    recompute_balances(store.accounts, store.journal, host.state().active_book);
    list_.fill();
}

// A click on the middle header shows notes instead of categories, or back; the rows stay put.
void HouseholdRecordsScreen::switch_middle_column(int column) {
    if (column != kMiddleColumn) return;
    // Only the header needs setting here, since the cells read this flag whenever their text is
    // asked for.
    bool& notes = host_.state().list.notes_in_middle_column;
    notes = !notes;
    list_.view()->list_model()->set_header(kMiddleColumn, middle_header(notes));
}

std::vector<Transaction*> HouseholdRecordsScreen::entries_in_range() {
    // The clock is read at each refill, so a range such as today moves on at midnight. Without an
    // account the list is empty.
    if (!store_.current_account) return {};
    return entries_of_account(store_.journal, *store_.current_account, host_.state().list.range,
                              local_now());
}

// The entry dialog for a new entry (none) or for `entry`; true when it changed the journal.
bool HouseholdRecordsScreen::run_dialog(Transaction* entry) {
    // False reports an unchanged journal, the same as a dialog that booked nothing.
    if (!store_.current_account) return false;
    return run_entry_dialog(host_.dialog_parent(), store_, *store_.current_account, entry);
}

}  // namespace pw
