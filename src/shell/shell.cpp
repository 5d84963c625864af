/*
 * Runs the main window as a set of interchangeable screens driven by numeric command ids. Picture
 * buttons, menu items, popup choices and the undo keys all end in dispatch, which looks the id up
 * in a table and runs its action. An action either opens a screen or dialog, or goes through
 * route_generic to a handler registered for the current screen kind. Screens get the shell as
 * their host and work on the same store, shell state and holding lists, so the chosen account or
 * record carries over from one screen to the next. Changes reach the disk through save, which
 * refuses until attach_saver has been called.
 */
#include "shell/shell.h"

#include <QPainter>
#include <QShortcut>
#include <QTextBrowser>
#include <iostream>

#include "account_list/account_list_screen.h"
#include "calculators/currency_calculator_dialog.h"
#include "calculators/deposit_dialog.h"
#include "calculators/income_tax_dialog.h"
#include "calculators/loan_dialog.h"
#include "currencies/exchange_rate_screen.h"
#include "household/category_list_screen.h"
#include "household/category_report_screen.h"
#include "household/household_records_screen.h"
#include "memos/memo_screen.h"
#include "platform/deferred_delete.h"
#include "platform/device_dialog.h"
#include "platform/device_metrics.h"
#include "platform/input_panel.h"
#include "platform/menu_bar.h"
#include "platform/picture_button.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "prices/closing_price_dialog.h"
#include "resources/menus.h"
#include "resources/shell_dialogs.h"
#include "resources/strings.h"
#include "screen_kit/commands.h"
#include "securities/account_details_dialog.h"
#include "securities/securities_screen.h"
#include "securities_reports/fee_settings_dialog.h"
#include "securities_reports/profit_and_loss_screen.h"
#include "securities_reports/stock_query_dialog.h"
#include "securities_reports/trade_list_screen.h"
#include "shell/password_dialogs.h"
#include "shell/save_failure_message.h"
#include "shell/summary_lines.h"
#include "shell/summary_painting.h"
#include "startup/save_failure_reason.h"
#include "store/data_file.h"
#include "store/journal_operations.h"

namespace pw {
namespace {

// One picture button: the id is also the command its click dispatches, so each id used here needs
// an entry in the command table. The geometry is x, y, width and height in the client area: {140,
// 200, 55, 23} covers x 140 to 194 and y 200 to 222.
struct Picture {
    int id;
    const char* artwork;
    QRect geometry;
};

// The five picture buttons of the main screen.
constexpr Picture kPictures[] = {
    {command::kOpenHousehold, "household_button", {40, 50, 60, 50}},
    {command::kOpenSecurities, "securities_button", {140, 50, 60, 50}},
    {command::kSetPassword, "password_button", {40, 120, 60, 50}},
    {command::kExit, "exit_button", {140, 120, 60, 50}},
    {command::kHelp, "help_button", {140, 200, 55, 23}},
};

}  // namespace

// Wires the window to the shell and fills the command table, but opens no screen and loads
// nothing; show_main_screen and attach_saver are separate calls. The handlers capture this, so
// they rely on the shell staying at one address, which QObject ensures by not being copyable.
Shell::Shell(Store& store, ProductTexts texts)
    : store_(store), texts_(std::move(texts)), window_(to_qstring(strings::kWindowTitle)) {
    window_.client()->paint = [this](QPainter& painter) { paint_summary(painter); };
    // The close box takes the same way out as the exit command, so both save first and both can be
    // refused when that save fails.
    window_.on_close = [this] { exit_program(); };
    // The figures move above the panel while it is on.
    connect(window_.input_panel(), &InputPanel::changed, this, [this] { repaint(); });
    // Several ids may share one action, because a button, a menu item and a popup item each bring
    // their own id for the same thing. An id may have only one entry: of two with the same key the
    // map keeps one and drops the other without a word.
    commands_ = {
        {command::kSetPassword,
         [this] {
             // The dialog gets the save as a callback and sees its SaveResult itself, so the
             // failure message of save_changes is not shown on this path.
             run_set_password_dialog(window_.screen(), store_,
                                     [this] { return save(SaveCause::change); });
         }},
        {command::kExit, [this] { exit_program(); }},
        {command::kHelp, [this] { open_help(); }},
        {command::kAbout, [this] { open_about(); }},
        {command::kOpenHousehold, [this] { open_book(ActiveBook::household); }},
        {command::kOpenSecurities, [this] { open_book(ActiveBook::securities); }},
        {command::kSwitchToHousehold, [this] { open_book(ActiveBook::household); }},
        {command::kSwitchToSecurities, [this] { open_book(ActiveBook::securities); }},
        {command::kHouseholdBack, [this] { show_account_list(); }},
        {command::kSecuritiesBack, [this] { show_account_list(); }},
        // On the account list, where their menus are, these are its new, edit and delete.
        {command::kNewAccount, [this] { route_generic(&ScreenCommands::new_item); }},
        {command::kEditAccount, [this] { route_generic(&ScreenCommands::edit_item); }},
        {command::kDeleteAccount, [this] { route_generic(&ScreenCommands::delete_item); }},
        {command::kBackToMainScreen, [this] { back_to_main_screen(); }},
        {command::kNewButton, [this] { route_generic(&ScreenCommands::new_item); }},
        {command::kNew, [this] { route_generic(&ScreenCommands::new_item); }},
        {command::kEditButton, [this] { route_generic(&ScreenCommands::edit_item); }},
        {command::kEditRecord, [this] { route_generic(&ScreenCommands::edit_item); }},
        {command::kDeleteButton, [this] { route_generic(&ScreenCommands::delete_item); }},
        {command::kDeleteRecord, [this] { route_generic(&ScreenCommands::delete_item); }},
        {command::kAcknowledgeButton, [this] { route_generic(&ScreenCommands::acknowledge); }},
        {command::kRangeToday, [this] { choose_range(command::kRangeToday, ListRange::today); }},
        {command::kRangeThisMonth,
         [this] { choose_range(command::kRangeThisMonth, ListRange::this_month); }},
        {command::kRangeAll, [this] { choose_range(command::kRangeAll, ListRange::all); }},
        {command::kCategoryList, [this] { open_category_list(); }},
        {command::kMemoList, [this] { open_memo_list(); }},
        {command::kExchangeRates, [this] { open_exchange_rates(); }},
        {command::kLoanCalculator, [this] { run_loan_calculator(window_.screen()); }},
        {command::kDepositCalculator, [this] { run_deposit_calculator(window_.screen()); }},
        {command::kIncomeTaxCalculator, [this] { run_income_tax_calculator(window_.screen()); }},
        {command::kCurrencyCalculator,
         [this] { run_currency_calculator(window_.screen(), store_.currencies); }},
        {command::kReportAllAccounts, [this] { open_category_report(ReportMode::all_accounts); }},
        {command::kIncomeReportAllAccounts,
         [this] { open_category_report(ReportMode::income_all_accounts); }},
        {command::kExpenseReportAllAccounts,
         [this] { open_category_report(ReportMode::expense_all_accounts); }},
        {command::kReportCurrentAccount,
         [this] { open_category_report(ReportMode::current_account); }},
        {command::kIncomeReportCurrentAccount,
         [this] { open_category_report(ReportMode::income_current_account); }},
        {command::kExpenseReportCurrentAccount,
         [this] { open_category_report(ReportMode::expense_current_account); }},
        {command::kReportBack, [this] { back_from_report(); }},
        {command::kFeeSettings, [this] { open_fee_settings(); }},
        {command::kEnterClosingPrice, [this] { enter_closing_price(); }},
        {command::kFetchClosingPrices, [this] { fetch_closing_prices(); }},
        {command::kAccountDetails, [this] { open_account_details(); }},
        {command::kTradeList, [this] { open_trade_list(); }},
        {command::kProfitAndLoss, [this] { open_profit_and_loss(); }},
        {command::kStockQuery, [this] { query_stock(); }},
        {command::kReportsBack, [this] { back_from_securities_report(); }},
        {command::kUndo, [this] { undo_change(); }},
        {command::kRedo, [this] { redo_change(); }},
    };
    // The desktop's keys for undo and redo, Ctrl+Y and Ctrl+Shift+Z for redo on every desktop;
    // a text field keeps its own, and a dialog keeps them all.
    QList<QKeySequence> redo_keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        // The platform's own list may already hold one of these, as Ctrl+Y on Windows, and then it
        // is not added twice.
        if (!redo_keys.contains(keys)) redo_keys.append(keys);
    }
    for (const auto& [keys, command] :
         {std::pair{QKeySequence::keyBindings(QKeySequence::Undo), command::kUndo},
          std::pair{redo_keys, command::kRedo}}) {
        // The window owns the shortcut and deletes it. The keys go through dispatch like a menu
        // item, so undo has one route however it is asked for.
        auto* shortcut = new QShortcut(&window_);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, [this, command] { dispatch(command); });
    }
}

// An id without an entry is logged and otherwise ignored, so a menu item that has no action yet
// does no harm to the running screen.
void Shell::dispatch(int id) {
    const auto found = commands_.find(id);
    if (found == commands_.end()) {
        std::cerr << "pursewell: command " << id << " has no route\n";
        return;
    }
    found->second();
}

QWidget* Shell::client() {
    return window_.client();
}

void Shell::open_account_records(Account* account) {
    // The account has to be stored before a screen opens: neither open call takes it as an
    // argument, they get only the store. Which screen follows depends on the active book, not on
    // the account.
    store_.current_account = account;
    if (state_.active_book == ActiveBook::securities) {
        set_menu_bar(kSecuritiesAccountMenuBar);
        SecuritiesScreen::open(*this, store_, holdings_);
        return;
    }
    set_menu_bar(kHouseholdRecordsMenuBar);
    HouseholdRecordsScreen::open(*this, store_);
}

// The rates change in place, also on the tabs left before "关闭"; the next trade is priced by them.
void Shell::open_fee_settings() {
    // The dialog returns nothing that tells whether a rate changed, so a full copy is compared
    // afterwards. Opening and closing it without a change writes nothing to disk.
    const std::deque<FeeSchedule> before = store_.fee_schedules.records;
    run_fee_settings_dialog(window_.screen(), store_.fee_schedules);
    if (store_.fee_schedules.records != before) save_changes();
}

void Shell::enter_closing_price() {
    // When the dialog returns false, the holdings are not rebuilt and nothing is saved.
    if (run_closing_price_dialog(window_.screen(), store_.closing_prices)) revalue_holdings();
}

void Shell::fetch_closing_prices() {
    // Unlike the dialog for entering one price, this one reports new prices through a callback, so
    // the holdings are revalued when the dialog calls it rather than after it returns.
    run_closing_price_fetch_dialog(window_.screen(), store_.closing_prices, price_fetch_places_,
                                   [this] { revalue_holdings(); });
}

// New prices revalue the holdings: the screen that lists them shows them again before anything
// can paint the old ones, then the prices go to disk.
void Shell::revalue_holdings() {
    // The chosen holding can point into the lists that are rebuilt next, as query_stock leaves it,
    // so it is dropped before the pointer can go stale.
    state_.chosen.holding = nullptr;
    rebuild_holdings(holdings_, store_);
    // The refresh comes before the save because a failed save shows a message, and the window can
    // be painted while that is open.
    route_generic(&ScreenCommands::refresh);
    save_changes();
}

// Opened from the account list's popup, which chose the account; the list forgets it afterwards.
void Shell::open_account_details() {
    Account* account = store_.current_account;
    if (!account) return;
    // The balances are brought up to date for the active book first, since the dialog is handed
    // the account itself.
    recompute_balances(store_.accounts, store_.journal, state_.active_book);
    run_account_details_dialog(window_.screen(), store_.journal, holdings_, *account);
    state_.chosen.record = nullptr;
    // The refresh must come after both choices are cleared, so that the list is filled again with
    // nothing chosen.
    store_.current_account = nullptr;
    route_generic(&ScreenCommands::refresh);
}

void Shell::open_trade_list() {
    // Without an account nothing happens at all. The test stands before the menu bar is changed,
    // otherwise the old screen would be left under the report's menu.
    if (!store_.current_account) return;
    set_menu_bar(kSecuritiesReportMenuBar);
    TradeListScreen::open(*this, store_, holdings_);
}

void Shell::open_profit_and_loss() {
    if (!store_.current_account) return;
    set_menu_bar(kSecuritiesReportMenuBar);
    ProfitAndLossScreen::open(*this, store_);
}

// The code may be held by another account only: the list of this account is then empty.
void Shell::query_stock() {
    if (!store_.current_account) return;
    // Dropped before the dialog runs, so a query that finds nothing does not leave an earlier
    // holding chosen.
    state_.chosen.holding = nullptr;
    const Holding* found = run_stock_query_dialog(window_.screen(), holdings_);
    if (!found) {
        state_.chosen.record = nullptr;
        return;
    }
    set_menu_bar(kSecuritiesReportMenuBar);
    ProfitAndLossScreen::open(*this, store_, found->code);
    // This pointer comes from a search of the holding lists and stays usable only until they are
    // rebuilt; revalue_holdings clears it for that reason.
    state_.chosen.holding = found;
}

void Shell::back_from_securities_report() {
    state_.chosen.record = nullptr;
    // The reports leave the current account set, which is how the way back finds the account they
    // were opened from.
    open_account_records(store_.current_account);
}

void Shell::open_category_list() {
    set_menu_bar(kCategoryListMenuBar);
    CategoryListScreen::open(*this, store_);
}

void Shell::open_category_report(ReportMode mode) {
    // A report of the current account needs one: the records list it came from has it.
    if (counts_current_account_only(mode) && !store_.current_account) return;
    // Remembered for back_from_report, which decides by the mode where to return. It is set only
    // after the account test, so a refused report does not change the way back from the one shown.
    report_mode_ = mode;
    set_menu_bar(kCategoryReportMenuBar);
    CategoryReportScreen::open(*this, store_, mode);
}

// Back where the report was opened: the account list, or the records list of its account.
void Shell::back_from_report() {
    if (counts_current_account_only(report_mode_)) {
        open_account_records(store_.current_account);
    } else {
        show_account_list();
    }
}

// Listing a widget here hands its removal to clear_screen; a widget left out would stay on the
// client area when the next screen opens.
void Shell::add_to_screen(QWidget* widget) {
    screen_widgets_.push_back(widget);
}

// Replaces the whole set of handlers for that kind. A screen has to call this after clear_screen,
// which empties the table for all kinds.
void Shell::set_screen_commands(ScreenKind kind, ScreenCommands commands) {
    screen_commands_[kind] = std::move(commands);
}

// The argument is a pointer to a member of ScreenCommands, so one function serves new, edit,
// delete, acknowledge and refresh. The current screen kind picks the set of handlers, so that kind
// must be right before a command arrives. A kind with no set is logged.
void Shell::route_generic(std::function<void()> ScreenCommands::*command) {
    const auto found = screen_commands_.find(state_.screen_kind);
    if (found == screen_commands_.end()) {
        std::cerr << "pursewell: screen " << static_cast<int>(state_.screen_kind)
                  << " has no commands\n";
        return;
    }
    const std::function<void()>& handler = found->second.*command;
    // A screen may leave a handler empty when it has no such action; the command then does
    // nothing. Calling an empty std::function would throw.
    if (handler) handler();
}

void Shell::hold_item(QPoint where) {
    // The flag is set before the popup opens, so it already holds while the popup is up and when
    // the chosen command runs.
    state_.list.item_held = true;
    const int popup = state_.active_book == ActiveBook::securities ? 154 : 158;
    QWidget* client = window_.client();
    // The position arrives in global coordinates and the popup wants those of the client area. A
    // result of 0 means there is no command to run.
    if (const int chosen =
            ui_seam::show_popup(client, popup_resource(popup), client->mapFromGlobal(where))) {
        dispatch(chosen);
    }
}

void Shell::choose_range(int chosen, ListRange range) {
    // The three range items act as one group: choosing this month ticks that item and clears today
    // and all. Without a menu bar only the ticks are skipped; the range still changes.
    if (MenuBar* bar = window_.menu_bar()) {
        for (const int item :
             {command::kRangeToday, command::kRangeThisMonth, command::kRangeAll}) {
            bar->set_checked(item, item == chosen);
        }
    }
    state_.list.range = range;
    // The range must be stored first, because the refresh handler takes no argument and can learn
    // the new range only from the state.
    route_generic(&ScreenCommands::refresh);
}

// The household book opens on the memos that are due, when there are any.
void Shell::open_book(ActiveBook book) {
    clear_screen();
    state_.active_book = book;
    if (book == ActiveBook::household) {
        set_menu_bar(kHouseholdMenuBar);
        // A false result means no reminders were opened, and the account list follows. The menu
        // bar is set beforehand because the early return skips show_account_list, which would
        // otherwise set it.
        if (MemoScreen::open(*this, store_, MemoMode::reminders)) return;
    }
    show_account_list();
}

void Shell::open_exchange_rates() {
    set_menu_bar(kCategoryListMenuBar);
    ExchangeRateScreen::open(*this, store_);
}

void Shell::open_memo_list() {
    // No menu bar is set here, so the list keeps the one that was showing when it was opened.
    MemoScreen::open(*this, store_, MemoMode::list);
}

void Shell::show_account_list() {
    set_menu_bar(state_.active_book == ActiveBook::securities ? kSecuritiesMenuBar
                                                              : kHouseholdMenuBar);
    AccountListScreen::open(*this, store_, holdings_);
}

void Shell::back_to_main_screen() {
    state_.active_book = ActiveBook::main_screen;
    repaint();
    window_.remove_menu_bar();
    show_main_screen();
}

void Shell::clear_screen() {
    // Removal is deferred because the command may come from one of these very widgets: a click on
    // a picture button runs through dispatch and open_book to this loop, and deleting the button
    // at once would destroy it inside its own signal.
    for (QWidget* widget : screen_widgets_) remove_widget_later(widget);
    screen_widgets_.clear();
    // The handlers of the screen that went go with it.
    screen_commands_.clear();
}

void Shell::show_main_screen() {
    clear_screen();
    state_.active_book = ActiveBook::main_screen;
    for (const Picture& picture : kPictures) {
        auto* button = new PictureButton(window_.client(), picture.id,
                                         QString::fromLatin1(picture.artwork), picture.geometry);
        const int id = picture.id;
        connect(button, &PictureButton::clicked, this, [this, id] { dispatch(id); });
        // Qt does not show a child by itself when it is added to a parent that is already visible.
        button->show();
        screen_widgets_.push_back(button);
    }
    set_menu_bar(kMainScreenMenuBar);
    repaint();
}

void Shell::set_menu_bar(int number) {
    window_.set_menu_bar(menu_bar_resource(number), [this](int id) { dispatch(id); });
    // The new bar is built from its resource, so the undo and redo items are updated after each
    // change of bar, just as they are after each save attempt.
    show_undo_items();
}

void Shell::repaint() {
    // This only schedules a paint for the next pass of the event loop. Several calls in one action
    // cost one paint, and it shows the state as it is when the action has ended.
    window_.client()->update();
}

void Shell::attach_saver(DataFileSaver& saver) {
    // Only the address is kept, so the saver must outlive its use by the shell.
    saver_ = &saver;
}

// The way to disk for changes, the password and the exit. It leaves a failed save to the caller,
// who knows what the user should be told, but reports a missing backup itself.
SaveResult Shell::save(SaveCause cause) {
    if (!saver_) {
        return {.error = "the data are not loaded yet", .step = SaveStep::not_loaded};
    }
    const SaveResult saved = saver_->save(store_, cause);
    show_undo_items();
    if (saved.missing_backup) {
        std::cerr << "pursewell: saved without a backup: " << saved.missing_backup.detail << "\n";
        ui_seam::show_message(window_.screen(), missing_backup_message(saved.missing_backup));
    }
    return saved;
}

// A failed save does not roll the change back: it stays in the store, and false tells the caller
// that the disk does not have it.
bool Shell::save_changes() {
    const SaveResult saved = save(SaveCause::change);
    if (!saved.saved) {
        ui_seam::show_message(
            window_.screen(),
            save_failure_message(u"数据文件保存失败，修改只保留在内存中！", u"出错", saved));
    }
    return saved.saved;
}

void Shell::exit_program() {
    // Before the data are loaded the store is empty: saving it would wipe the file.
    if (saver_) {
        const SaveResult saved = save(SaveCause::exit);
        // Quitting now would lose a change the disk does not hold yet: say so and stay. With
        // every change on disk there is nothing to lose, and nothing keeps the user in.
        if (!saved.saved && saver_->has_unsaved_changes()) {
            ui_seam::show_message(
                window_.screen(),
                save_failure_message(u"数据文件保存失败，程序没有退出！", u"出错", saved));
            return;
        }
    }
    window_.remove_menu_bar();
    // The shell does not end the program itself; whoever is connected to this signal does, with 0
    // as the exit code.
    emit quit_requested(0);
}

void Shell::open_about() {
    DeviceDialog dialog(window_.screen(), about_box::dialog_template());
    dialog.set_text(about_box::kProduct, to_qstring(texts_.product_line));
    dialog.set_text(about_box::kMaker, to_qstring(texts_.maker_line));
    dialog.set_text(about_box::kContact, to_qstring(texts_.contact_line));
    ui_seam::run_dialog(dialog);
}

void Shell::open_help() {
    // The help page opens at its table of contents and stays until its "ok"; like the handheld's
    // help viewer it does not block the program.
    auto* help = new DeviceDialog(window_.screen(), {.caption = u"帮助",
                                                     .width = 137,
                                                     .height = 168,
                                                     .lowers_input_panel = true,
                                                     .escape_id = kIdOk});
    auto* browser = new QTextBrowser(help);
    browser->setObjectName(QStringLiteral("help_browser"));
    browser->setGeometry(0, kNavigationBarHeight, kScreenWidth,
                         kScreenHeight - kNavigationBarHeight);
    browser->setSource(QUrl(QStringLiteral("qrc:/resources/help/pursewell.html#main_contents")));
    // The dialog outlives this function because it is not modal, so it deletes itself once it is
    // finished. The browser is its child and goes with it.
    connect(help, &DeviceDialog::finished, help, &QObject::deleteLater);
    help->show();
    help->raise();
}

void Shell::paint_summary(QPainter& painter) {
    // With the input panel on, the area for the lines is shorter by the panel's height, so lines
    // placed from the bottom stay visible above it. The repaint connected to the panel in the
    // constructor brings the new height into effect.
    const int height = kClientHeight - (window_.input_panel()->is_on() ? kInputPanelHeight : 0);
    paint_summary_lines(painter, summary_lines(state_, texts_.main_caption, kClientWidth, height),
                        kClientWidth);
}

}  // namespace pw
