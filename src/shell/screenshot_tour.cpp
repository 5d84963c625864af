#include "shell/screenshot_tour.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <iostream>

#include "accounts/account_form.h"
#include "accounts/accounts.h"
#include "household/categories.h"
#include "household/entries.h"
#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/menu_bar.h"
#include "platform/message_box.h"
#include "platform/ui_seam.h"
#include "resources/account_dialogs.h"
#include "resources/entry_dialogs.h"
#include "shell/commands.h"
#include "shell/password_dialogs.h"
#include "shell/shell.h"
#include "shell/splash.h"
#include "startup/startup.h"
#include "store/journal_operations.h"
#include "store/password.h"

namespace pw {
namespace {

class Tour {
  public:
    Tour(const std::filesystem::path& folder, Shell& shell) : folder_(folder), shell_(shell) {}

    bool take(const QString& name) {
        QApplication::processEvents();
        const QPixmap picture = with_open_popups(shell_.window().grab());
        const QString suffix = picture.devicePixelRatio() > 1.5 ? QStringLiteral("@2x") : QString();
        const QString path =
            QString::fromStdString((folder_ / "").string()) + name + suffix + ".png";
        if (!picture.save(path)) {
            std::cerr << "pursewell: cannot write " << path.toStdString() << "\n";
            return false;
        }
        return true;
    }

    // The menu-bar button holding `command` pressed, and its popup photographed while it waits.
    bool take_menu_popup(int command, const QString& name) {
        QToolButton* button = shell_.window().menu_bar()->button_of(command);
        bool taken = false;
        QTimer::singleShot(0, [&] {
            taken = take(name);
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        });
        button->animateClick();
        return taken;
    }

    // Opens dialog `number` through the command and photographs it before it is cancelled.
    bool take_dialog(int number, const QString& name, const std::function<void()>& open,
                     const std::function<void(DeviceDialog&)>& fill = {}) {
        bool taken = false;
        ui_seam::script_dialog(number, [&](DeviceDialog& dialog) {
            if (fill) fill(dialog);
            taken = take(name);
            dialog.end(kIdCancel);
        });
        open();
        return taken;
    }

    // Photographs the message box that `open` brings, then answers it "取消".
    bool take_message(const std::u16string& text, const QString& name,
                      const std::function<void()>& open) {
        bool taken = false;
        ui_seam::script_message(text, MessageAnswer::cancel,
                                [&](DeviceMessageBox&) { taken = take(name); });
        open();
        return taken;
    }

  private:
    // Popups are windows of their own: they are drawn over the screen where they stand.
    QPixmap with_open_popups(QPixmap picture) const {
        const QWidget& window = shell_.window();
        QPainter painter(&picture);
        for (QWidget* popup : QApplication::topLevelWidgets()) {
            if (popup->isVisible() && popup->windowType() == Qt::Popup) {
                painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))),
                                   popup->grab());
            }
        }
        return picture;
    }

    std::filesystem::path folder_;
    Shell& shell_;
};

// Taps the date picker's arrow, as the user opens its calendar.
void open_calendar(DeviceDialog& dialog, int id) {
    QWidget* picker = dialog.control(id);
    const QPoint arrow(picker->width() - 4, picker->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, picker->mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picker, &press);
}

// A few accounts in both books, so that the lists show their icons, totals and colours.
void add_sample_accounts(Store& store) {
    Account& cash = store.accounts.front();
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

bool take_account_screens(Tour& tour, Shell& shell, Store& store) {
    add_sample_accounts(store);
    shell.dispatch(command::kOpenHousehold);
    bool all = tour.take(QStringLiteral("account-list-household"));
    store.current_account = &store.accounts.front();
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
    store.current_account = &*std::next(store.accounts.begin(), 3);
    all = tour.take_dialog(112, QStringLiteral("112-account-securities"), [&] {
        shell.dispatch(command::kEditAccount);
    }) && all;
    return all;
}

Date days_before(const Date& now, int days) {
    const QDate day = QDate(now.year, now.month, now.day).addDays(-days);
    return make_date_time(day.year(), day.month(), day.day(), now.hour, now.minute, now.second);
}

// A month of a family's book on the cash account and the wage card: incomes, expenses under
// several categories, and transfers both ways.
void add_sample_entries(Store& store) {
    Account* cash = &store.accounts.front();
    Account* bank = &*std::next(store.accounts.begin());
    const Date now = local_now();
    struct Sample {
        EntryKind kind;
        int days_ago;
        uint16_t category;
        double amount;
        const char16_t* note;
    };
    const Sample samples[] = {
        {EntryKind::income, 28, 3, 6500, u"十一月工资"},
        {EntryKind::expense, 27, 15, 1800, u"房租"},
        {EntryKind::expense, 25, 14, 86.5, u"菜场"},
        {EntryKind::expense, 21, 16, 132.4, u"水电"},
        {EntryKind::expense, 18, 7, 210, u"聚餐"},
        {EntryKind::expense, 14, 14, 64.2, u"超市"},
        {EntryKind::expense, 12, 11, 99, u"手机费"},
        {EntryKind::expense, 9, 18, 45, u"地铁"},
        {EntryKind::income, 7, 24, 300, u"稿费"},
        {EntryKind::expense, 4, 17, 58.8, u"日用品"},
        {EntryKind::expense, 2, 5, 399, u"外套"},
        {EntryKind::expense, 1, 14, 37.6, u"早市"},
    };
    for (const Sample& sample : samples) {
        const Date day = days_before(now, sample.days_ago);
        create_entry(store, {.kind = sample.kind,
                             .date = day,
                             .account = cash,
                             .category = find_category(store.categories, sample.category),
                             .amount = sample.amount,
                             .note = sample.note});
    }
    create_entry(store, {.kind = EntryKind::transfer,
                         .date = days_before(now, 26),
                         .account = cash,
                         .target = bank,
                         .amount = 3000,
                         .direction = TransferDirection::out,
                         .note = u"存入工资卡"});
    create_entry(store, {.kind = EntryKind::transfer,
                         .date = days_before(now, 10),
                         .account = cash,
                         .target = bank,
                         .amount = 500,
                         .direction = TransferDirection::in,
                         .note = u"取现"});
}

bool take_household_screens(Tour& tour, Shell& shell, Store& store) {
    add_sample_entries(store);
    shell.dispatch(command::kOpenHousehold);
    shell.open_account_records(&store.accounts.front());
    bool all = tour.take(QStringLiteral("household-records"));
    const char* const tabs[] = {"114-entry-income", "114-entry-expense", "114-entry-transfer"};
    for (int tab = 0; tab < 3; ++tab) {
        all = tour.take_dialog(
                  114, QString::fromLatin1(tabs[tab]), [&] { shell.dispatch(command::kNew); },
                  [tab](DeviceDialog& dialog) { dialog.select(entry_dialog::kKindTabs, tab); }) &&
              all;
    }
    all = tour.take_dialog(
              114, QStringLiteral("114-entry-calendar"), [&] { shell.dispatch(command::kNew); },
              [](DeviceDialog& dialog) { open_calendar(dialog, entry_dialog::kDate); }) &&
          all;
    shell.dispatch(command::kReportCurrentAccount);
    all = tour.take(QStringLiteral("category-report-account")) && all;
    shell.dispatch(command::kHouseholdBack);
    shell.dispatch(command::kExpenseReportAllAccounts);
    all = tour.take(QStringLiteral("category-report-expense")) && all;
    shell.dispatch(command::kCategoryList);
    all = tour.take(QStringLiteral("category-list")) && all;
    all = tour.take_dialog(119, QStringLiteral("119-category-new"), [&] {
        shell.dispatch(command::kNew);
    }) && all;
    shell.state().current_category = find_category(store.categories, 14);
    all = tour.take_dialog(119, QStringLiteral("119-category-rename"), [&] {
        shell.dispatch(command::kEditRecord);
    }) && all;
    shell.dispatch(command::kHouseholdBack);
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
    Tour tour(folder, shell);

    QWidget* splash = create_splash(shell.window().client());
    bool all = tour.take(QStringLiteral("121-splash"));
    delete splash;
    run_startup_sequence(store, paths);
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
    store.password_check = make_password_verifier(u"1234");
    all = tour.take_dialog(116, QStringLiteral("116-password"), [&] {
        run_password_prompt(shell.window().screen(), store);
    }) && all;
    shell.dispatch(command::kHelp);
    all = tour.take(QStringLiteral("help")) && all;
    shell.window().findChild<DeviceDialog*>(QStringLiteral("dialog0"))->end(kIdOk);
    all = take_account_screens(tour, shell, store) && all;
    all = take_household_screens(tour, shell, store) && all;
    ui_seam::stop_scripting();
    return all ? 0 : 1;
}

}  // namespace pw
