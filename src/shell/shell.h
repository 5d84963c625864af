#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "household/category_report.h"
#include "platform/device_window.h"
#include "prices/closing_price_fetch_dialog.h"
#include "screen_kit/screen_host.h"
#include "screen_kit/shell_state.h"
#include "securities/holdings.h"
#include "shell/product_texts.h"
#include "startup/data_file_saver.h"
#include "store/store.h"

class QPainter;

namespace pw {

// The main window's logic: the screens, the command table, the painted summary and the way out.
class Shell : public QObject, public ScreenHost {
    Q_OBJECT

  public:
    static constexpr int kMainScreenMenuBar = 126;
    static constexpr int kHouseholdMenuBar = 102;
    static constexpr int kSecuritiesMenuBar = 125;
    static constexpr int kHouseholdRecordsMenuBar = 156;
    // "新建" and "返回": the category list and the exchange-rate list.
    static constexpr int kCategoryListMenuBar = 157;
    static constexpr int kCategoryReportMenuBar = 171;
    static constexpr int kSecuritiesAccountMenuBar = 141;
    // "范围" and "返回": the trade list and the profit-and-loss list.
    static constexpr int kSecuritiesReportMenuBar = 140;

    Shell(Store& store, ProductTexts texts);

    DeviceWindow& window() { return window_; }
    const ProductTexts& texts() const { return texts_; }
    HoldingLists& holdings() { return holdings_; }

    // The command table: what a button, menu item or picture with this id does.
    void dispatch(int command);

    // From here on the data are loaded and the program saves through `saver`: the exit button and
    // the close box save before quitting, and every confirmed change is saved at once. Before,
    // there is nothing to save and the close box ends the program without writing.
    void attach_saver(DataFileSaver& saver);
    // Where "获取收盘价" downloads from and to.
    void set_price_fetch_places(PriceFetchPlaces places) {
        price_fetch_places_ = std::move(places);
    }
    void show_main_screen();
    void set_menu_bar(int number);

    // What the screens see of the shell. A held item sets the held-item flag and shows the
    // book's popup (154 in the securities book, 158 otherwise); its choice is a command.
    ShellState& state() override { return state_; }
    // Whether a command reaches an action, and whether the screen of a kind gave its commands;
    // either missing is logged when it is asked for.
    bool routes(int command) const { return commands_.contains(command); }
    bool has_screen_commands(ScreenKind kind) const { return screen_commands_.contains(kind); }
    // The report shown last: "返回" goes back to where it was opened.
    ReportMode report_mode() const { return report_mode_; }
    QWidget* client() override;
    QWidget* dialog_parent() override { return window_.screen(); }
    void add_to_screen(QWidget* widget) override;
    void clear_screen() override;
    void set_screen_commands(ScreenKind kind, ScreenCommands commands) override;
    void hold_item(QPoint where) override;
    void repaint() override;
    bool save_changes() override;
    void open_account_records(Account* account) override;

  signals:
    // The program ends with this code (the exit button saved first).
    void quit_requested(int code);

  private:
    SaveResult save(SaveCause cause);
    void exit_program();
    void route_generic(std::function<void()> ScreenCommands::*command);
    void choose_range(int command, ListRange range);
    void back_to_main_screen();
    void open_book(ActiveBook book);
    void show_account_list();
    void open_category_list();
    void open_memo_list();
    void open_exchange_rates();
    void open_category_report(ReportMode mode);
    void back_from_report();
    void open_fee_settings();
    void enter_closing_price();
    void fetch_closing_prices();
    void revalue_holdings();
    void open_account_details();
    void open_trade_list();
    void open_profit_and_loss();
    void query_stock();
    void back_from_securities_report();
    void open_about();
    void open_help();
    // Undo and redo (shell_undo.cpp).
    void undo_change();
    void redo_change();
    void take_step(std::optional<std::u16string> (DataFileSaver::*step)(Store& store),
                   std::u16string_view verb, std::optional<uint32_t> record);
    void show_again(ScreenKind kind);
    void show_undo_items();
    void paint_summary(QPainter& painter);

    Store& store_;
    DataFileSaver* saver_ = nullptr;
    PriceFetchPlaces price_fetch_places_;
    ProductTexts texts_;
    ShellState state_;
    ReportMode report_mode_ = ReportMode::all_accounts;
    HoldingLists holdings_;
    DeviceWindow window_;
    std::unordered_map<int, std::function<void()>> commands_;
    std::vector<QWidget*> screen_widgets_;
    std::unordered_map<ScreenKind, ScreenCommands> screen_commands_;
};

}  // namespace pw
