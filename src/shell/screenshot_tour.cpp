/*
 * Walks the program through its screens once, in a fixed order, and hands each one to a TourCamera
 * to be written as a picture. The steps share one Store and one Shell, so what an early step adds,
 * such as accounts, is still there for the later ones: the account screens come before the
 * securities screens, which work on an account already in the store. Each step reports whether its
 * pictures succeeded, and the results are joined into the exit code.
 */
#include "shell/screenshot_tour.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <iostream>

#include "accounts/account_form.h"
#include "accounts/accounts.h"
#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/menu_bar.h"
#include "platform/message_box.h"
#include "platform/ui_seam.h"
#include "resources/account_dialogs.h"
#include "screen_kit/commands.h"
#include "shell/calculator_tour.h"
#include "shell/household_tour.h"
#include "shell/password_dialogs.h"
#include "shell/securities_report_tour.h"
#include "shell/securities_tour.h"
#include "shell/shell.h"
#include "shell/splash.h"
#include "shell/tour_camera.h"
#include "startup/data_file_saver.h"
#include "startup/startup.h"
#include "store/journal_operations.h"
#include "store/password.h"

namespace pw {
namespace {

// A few accounts in both books, so that the lists show their icons, totals and colours.
void add_sample_accounts(Store& store) {
    // Needs a store that already holds an account, since front() of an empty container is
    // undefined; the tour gets here after the startup sequence has run.
    Account& cash = store.accounts.front();
    // The reference `cash` is used again after more accounts are added, and journal entries take
    // pointers to accounts, so the container must not move its elements when it grows.
    Account* bank =
        add_account(store.accounts, {.name = u"工资卡", .kind_text = u"银行账户", .kind = 2});
    Account* card =
        add_account(store.accounts, {.name = u"信用卡", .kind_text = u"信用卡", .kind = 3});
    journal_add_entry(store.journal,
                      {.date = local_now(), .account = &cash, .amount = 100, .kind = 1});
    journal_add_entry(store.journal,
                      {.date = local_now(), .account = card, .amount = -250.5, .kind = 2});
    journal_add_entry(store.journal,
                      {.date = local_now(), .account = bank, .amount = 8000, .kind = 1});
    save_account_form(store, {.name = u"A股帐户", .phone = u"1000", .opening_date = local_now()},
                      nullptr, ActiveBook::securities);
    save_account_form(
        store,
        {.name = u"深B帐户", .kind_index = 1, .phone = u"10000", .opening_date = local_now()},
        nullptr, ActiveBook::securities);
    save_account_form(
        store, {.name = u"沪B帐户", .kind_index = 2, .phone = u"100", .opening_date = local_now()},
        nullptr, ActiveBook::securities);
}

bool take_account_screens(TourCamera& tour, Shell& shell, Store& store) {
    add_sample_accounts(store);
    shell.dispatch(command::kOpenHousehold);
    bool all = tour.take(QStringLiteral("account-list-household"));
    store.current_account = &store.accounts.front();
    // The new picture stands on the left of `&& all` here and below: with `all` first, one failure
    // would short-circuit the rest and their pictures would never be tried.
    all = tour.take_dialog(112, QStringLiteral("112-account-household"), [&] {
        shell.dispatch(command::kEditRecord);
    }) && all;
    all = tour.take_menu_popup(40156, QStringLiteral("menu-bar-switch")) && all;
    store.current_account = &store.accounts.front();
    all = tour.take_message(u"将删除此账户的全部信息,确实要删除吗!",
                            QStringLiteral("message-delete-account"),
                            [&] { shell.dispatch(command::kDeleteRecord); }) &&
          all;
    shell.dispatch(command::kSwitchToSecurities);
    all = tour.take(QStringLiteral("account-list-securities")) && all;
    // Counts from the front of the list: if startup left one account and new ones are appended,
    // positions 1 and 2 are 工资卡 and 信用卡, and position 3 is A股帐户, the first securities sample.
    store.current_account = &*std::next(store.accounts.begin(), 3);
    all = tour.take_dialog(112, QStringLiteral("112-account-securities"), [&] {
        shell.dispatch(command::kEditAccount);
    }) && all;
    return all;
}

}  // namespace

int run_screenshot_tour(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    QTemporaryDir root;
    Store store;
    const DevicePaths paths = device_paths(root.path().toStdString());
    Shell shell(store, ProductTexts{});
    shell.window().show();
    ui_seam::start_scripting();
    TourCamera tour(folder, shell);

    // The splash is pictured before the startup sequence runs and deleted before the main screen
    // is shown, so it can't cover later pictures.
    QWidget* splash = create_splash(shell.window().client());
    bool all = tour.take(QStringLiteral("121-splash"));
    delete splash;
    // Changes the tour confirms (new prices) are saved into the temporary folder.
    DataFileSaver saver(paths, run_startup_sequence(store, paths), store);
    shell.attach_saver(saver);
    shell.show_main_screen();
    all = tour.take(QStringLiteral("main-screen")) && all;
    all = tour.take_dialog(103, QStringLiteral("103-about"), [&] {
        shell.dispatch(command::kAbout);
    }) && all;
    all =
        tour.take_dialog(
            118, QStringLiteral("118-set-password"), [&] { shell.dispatch(command::kSetPassword); },
            [](DeviceDialog& dialog) {
                dialog.type(1008, QStringLiteral("1234"));
                dialog.type(1009, QStringLiteral("12"));
            }) &&
        all;
    // Put into the store directly: the two entries typed into the dialog above differ (1234 and
    // 12), so the prompt below can't depend on that dialog for its password.
    store.password_check = make_password_verifier(u"1234");
    all = tour.take_dialog(116, QStringLiteral("116-password"), [&] {
        run_password_prompt(shell.window().screen(), store);
    }) && all;
    shell.dispatch(command::kHelp);
    all = tour.take(QStringLiteral("help")) && all;
    // Help is still open after its command returns, which is why it is pictured as a screen and
    // has to be ended by hand before the account screens. It is found by its object name, so a
    // renamed dialog would give a null pointer here.
    shell.window().findChild<DeviceDialog*>(QStringLiteral("dialog0"))->end(kIdOk);
    all = take_account_screens(tour, shell, store) && all;
    all = take_household_screens(tour, shell, store) && all;
    all = take_securities_screens(tour, shell, store, root.path().toStdString()) && all;
    all = take_securities_report_screens(tour, shell, store) && all;
    all = take_calculator_screens(tour, shell) && all;
    ui_seam::stop_scripting();
    return all ? 0 : 1;
}

}  // namespace pw
