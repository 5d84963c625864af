/*
 * Runs a Shell against a fresh Store for each test, sending it command ids or setting its state by
 * hand, then checks the handlers called, the menu bar, the popups and messages shown and the files
 * written. ui_seam stands between the shell and the user, so a popup choice or message is scripted
 * before the action that brings it up. The save tests also put a DataFileSaver on a temporary
 * folder, break a path or a system call, and compare the user's message with the text logged to
 * standard error.
 */
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#include "accounts/accounts.h"
#include "platform/device_dialog.h"
#include "platform/menu_bar.h"
#include "platform/ui_seam.h"
#include "resources/menus.h"
#include "screen_kit/commands.h"
#include "startup/data_file_saver.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

// Scripting starts before the main screen is shown and stops after the test body, so whatever the
// shell asks of the user in between goes through the script.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_seam::start_scripting();
        shell.show_main_screen();
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Registers handlers that log what they were asked to do.
    void log_commands_of(ScreenKind kind, const std::string& name) {
        // The handlers outlive this call, so each copies the name instead of keeping a reference
        // to the parameter; the log is reached through this.
        shell.set_screen_commands(
            kind, {.new_item = [=, this] { log.push_back(name + " new"); },
                   .edit_item = [=, this] { log.push_back(name + " edit"); },
                   .delete_item = [=, this] { log.push_back(name + " delete"); },
                   .acknowledge = [=, this] { log.push_back(name + " acknowledge"); },
                   .refresh = [=, this] { log.push_back(name + " refresh"); }});
    }

    testing::TempFolder root;
    // Declared before the shell, which works on this store by reference, so the store is built
    // first and destroyed last.
    Store store;
    Shell shell{store, ProductTexts{}};
    std::vector<std::string> log;
};

// One screen at a time, as in the program: each screen that is built registers its own.
TEST_F(ShellTest, GenericCommandsGoToTheScreenThatIsShown) {
    // The fixture has already shown the main screen; clearing it leaves only the handlers
    // registered next.
    shell.clear_screen();
    log_commands_of(ScreenKind::household_records, "records");
    shell.state().screen_kind = ScreenKind::household_records;
    // A menu item and its button have separate ids but share one handler, so six ids give each of
    // the three handlers two entries.
    for (const int id : {command::kNew, command::kNewButton, command::kEditRecord,
                         command::kEditButton, command::kDeleteRecord, command::kDeleteButton}) {
        shell.dispatch(id);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"records new", "records new", "records edit",
                                             "records edit", "records delete", "records delete"}));
    log.clear();
    shell.clear_screen();
    log_commands_of(ScreenKind::reminders, "reminders");
    shell.state().screen_kind = ScreenKind::reminders;
    shell.dispatch(command::kAcknowledgeButton);
    shell.dispatch(command::kNew);
    EXPECT_EQ(log, (std::vector<std::string>{"reminders acknowledge", "reminders new"}));
    log.clear();
    shell.clear_screen();
    // The kind changes but no handlers are registered for it, so both commands must end without a
    // call, above all without one to the reminders' handlers registered before.
    shell.state().screen_kind = ScreenKind::trade_list;  // offers none of them
    shell.dispatch(command::kNew);
    shell.dispatch(command::kDeleteRecord);
    EXPECT_TRUE(log.empty()) << "the handlers of a screen go with it";
}

TEST_F(ShellTest, ARangeCommandMovesTheCheckAndRefreshesTheList) {
    log_commands_of(ScreenKind::household_records, "records");
    shell.state().screen_kind = ScreenKind::household_records;
    // The check mark lives on the bar, so the bar has to be up before the range command is sent.
    shell.set_menu_bar(156);
    shell.dispatch(command::kRangeThisMonth);
    MenuBar* bar = shell.window().menu_bar();
    EXPECT_TRUE(bar->is_checked(command::kRangeThisMonth));
    EXPECT_FALSE(bar->is_checked(command::kRangeAll));
    EXPECT_FALSE(bar->is_checked(command::kRangeToday));
    EXPECT_EQ(shell.state().list.range, ListRange::this_month);
    EXPECT_EQ(log, std::vector<std::string>{"records refresh"});
    shell.set_menu_bar(156);
    // The bar is fetched again, because the pointer taken above belongs to the bar that was just
    // replaced.
    EXPECT_TRUE(shell.window().menu_bar()->is_checked(command::kRangeAll))
        << "a new bar starts afresh";
}

TEST_F(ShellTest, AHeldItemShowsTheBooksPopupAndSetsTheHeldFlag) {
    log_commands_of(ScreenKind::household_records, "records");
    shell.state().active_book = ActiveBook::household;
    shell.state().screen_kind = ScreenKind::household_records;
    // The choice is tied to popup 158, the one the household book must bring up; its command is
    // then dispatched like any other and reaches the edit handler.
    ui_seam::script_popup_choice(158, command::kEditRecord);
    shell.hold_item(QPoint(20, 40));
    EXPECT_TRUE(shell.state().list.item_held);
    EXPECT_EQ(ui_seam::shown_popups(), std::vector<int>{158});
    EXPECT_EQ(log, std::vector<std::string>{"records edit"});

    shell.state().active_book = ActiveBook::securities;
    ui_seam::script_popup_choice(154, 0);  // dismissed
    shell.hold_item(QPoint(20, 40));
    // The list of popups keeps growing through the test, so the second hold adds 154 after 158,
    // while the command log stays at its one entry.
    EXPECT_EQ(ui_seam::shown_popups(), (std::vector<int>{158, 154}));
    EXPECT_EQ(log.size(), 1u);
}

// The help page leaves by its "ok" or by Esc, from wherever in it the focus is.
TEST_F(ShellTest, TheHelpPageClosesByEscAsByItsOk) {
    // The second pass also shows that the page can be opened again after it was closed.
    for (const bool by_key : {true, false}) {
        shell.dispatch(command::kHelp);
        auto* browser = shell.window().findChild<QTextBrowser*>(QStringLiteral("help_browser"));
        ASSERT_NE(browser, nullptr);
        auto* help = qobject_cast<DeviceDialog*>(browser->parentWidget());
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->caption(), QStringLiteral("帮助"));
        if (by_key) {
            // The key goes to the text browser, not to the dialog, so Esc has to get from the
            // focused child to the page around it.
            browser->setFocus();
            QTest::keyClick(browser, Qt::Key_Escape);
        } else {
            help->press(kIdOk);
        }
        EXPECT_TRUE(help->ended());
        // Ending the page only schedules its deletion. Without this step the search below, and the
        // one in the next pass, could still find the old browser.
        testing::finish_deferred_deletes();
        EXPECT_EQ(shell.window().findChild<QTextBrowser*>(QStringLiteral("help_browser")), nullptr);
    }
}

TEST_F(ShellTest, BackToTheMainScreenClearsTheScreenAndKeepsItsKind) {
    auto* list = new QWidget(shell.window().client());
    // A QPointer turns null when its widget is deleted, which lets the test tell a hidden widget
    // from a deleted one.
    QPointer<QWidget> watched(list);
    shell.clear_screen();
    shell.add_to_screen(list);
    shell.state().active_book = ActiveBook::household;
    shell.state().screen_kind = ScreenKind::household_records;
    shell.set_menu_bar(156);
    shell.dispatch(command::kBackToMainScreen);
    // Reading through the pointer is valid here only because deletion waits for the event loop; a
    // command may come from a widget of the very screen it clears.
    EXPECT_FALSE(watched->isVisible()) << "the screen's child windows are gone at once";
    testing::finish_deferred_deletes();
    EXPECT_TRUE(watched.isNull()) << "and deleted once back in the event loop";
    EXPECT_EQ(shell.state().active_book, ActiveBook::main_screen);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::household_records)
        << "for the painted summary";
    // Bar 126 belongs to the main screen and must have replaced the 156 set above.
    EXPECT_EQ(shell.window().menu_bar()->number(), 126);
}

// Holds what is written to standard error while it lives.
class StandardErrorCapture {
  public:
    // rdbuf installs the new buffer and returns the old one in a single call. captured_ must stay
    // declared before previous_, since members are built in that order and this initialiser uses
    // it.
    StandardErrorCapture() : previous_(std::cerr.rdbuf(captured_.rdbuf())) {}
    // The old buffer goes back before captured_ is destroyed, so std::cerr is not left writing to
    // a dead buffer.
    ~StandardErrorCapture() { std::cerr.rdbuf(previous_); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    std::string text() const { return captured_.str(); }

  private:
    std::ostringstream captured_;
    std::streambuf* previous_;
};

// What stands in the way of a save: made before the start, after it, or by the system's calls.
struct SaveObstacle {
    // Names the case in the trace of a failed check.
    std::string name;
    std::function<void(const DevicePaths&)> before_start;
    std::function<void(const DevicePaths&)> after_start;
    int open_error;      // every open fails with it; 0: none does
    std::string logged;  // part of the English detail, which only the log gets
    // The Chinese words expected between "原因：" and the closing "。" of the message.
    std::u16string reason;
};

// Fills the hook a case has no use for; calling an empty std::function would throw.
void nothing(const DevicePaths&) {}

// The run changes a file that loaded, so its first save makes a backup.
void save_a_loadable_file(const DevicePaths& paths) {
    Store loaded;
    loaded.accounts.add({.name = u"现金1", .kind = 1});
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(save_data_file(loaded, paths.data_file).saved);
}

TEST_F(ShellTest, AFailedSaveTellsTheReasonInChineseAndLogsTheDetail) {
    // Once a plain file has the folder's name, a path that leads through it fails with ENOTDIR.
    const auto replace_with_file = [](const std::filesystem::path& path) {
        std::filesystem::remove_all(path);
        testing::write_bytes(path, std::string("a file where a folder should be"));
    };
    // strerror may reuse its buffer on the next call, so each text is copied into the case's own
    // string at once. The "occupied" subfolders keep the folders from being empty, so a simple
    // remove cannot clear them away.
    const std::vector<SaveObstacle> cases = {
        {"a file stands where the data folder should be", nothing,
         [&](const DevicePaths& paths) { replace_with_file(paths.data_file.parent_path()); }, 0,
         std::strerror(ENOTDIR), u"路径中有一项不是文件夹"},
        {"no permission", nothing, nothing, EACCES, std::strerror(EACCES), u"没有权限"},
        {"a folder has the data file's name", nothing,
         [](const DevicePaths& paths) {
             std::filesystem::create_directories(paths.data_file / "occupied");
         },
         0, std::strerror(EISDIR), u"同名的文件夹已存在"},
        {"the unloaded file cannot be kept aside",
         [](const DevicePaths& paths) {
             testing::write_bytes(paths.data_file, std::string("not a data file"));
             std::filesystem::create_directories(paths.damaged_copy / "occupied");
         },
         nothing, 0, std::strerror(EISDIR),
         u"未能读入的原文件无法另存为PWELL.DAT.damaged（同名的文件夹已存在），程序不会覆盖它"},
        {"the unloaded file is no regular file",
         [](const DevicePaths& paths) {
             std::filesystem::create_directories(paths.data_file / "occupied");
         },
         nothing, 0, "not a regular file",
         u"未能读入的原文件无法另存为PWELL.DAT.damaged，程序不会覆盖它"},
    };
    // The shell goes on using the saver attached to it, so the saver lives outside the loop and
    // each pass replaces it in the same storage.
    std::optional<DataFileSaver> saver;
    for (const SaveObstacle& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each pass keeps one obstacle from reaching the next case.
        testing::TempFolder folder;
        const DevicePaths paths = device_paths(folder.path());
        // This has to come before the startup sequence, whose report tells the saver whether the
        // existing file was loaded and so whether it must be kept aside.
        c.before_start(paths);
        const StartupReport report = run_startup_sequence(store, paths);
        c.after_start(paths);
        // Starts from the real calls and replaces open alone, so a case with open_error 0 meets
        // its obstacle on the real file system.
        FileCalls calls = system_file_calls();
        if (c.open_error != 0) {
            // Fails the way the system call does: errno is set and -1 returned. With EACCES the
            // message must end in "原因：没有权限。".
            calls.open = [error = c.open_error](const char*, int, mode_t) {
                errno = error;
                return -1;
            };
        }
        saver.emplace(paths, report, store, calls);
        shell.attach_saver(*saver);
        // Messages of earlier passes would otherwise count towards the single one expected below.
        ui_seam::clear_shown_messages();
        // Only the first line is scripted; the reason that follows it is compared in full further
        // down.
        ui_seam::script_message(u"数据文件保存失败，修改只保留在内存中！");
        // Begins after startup, so it holds only what the save logs. It hides the fixture's log of
        // the same name until the pass ends.
        StandardErrorCapture log;
        EXPECT_FALSE(shell.save_changes());

        ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
        EXPECT_EQ(ui_seam::shown_messages()[0].message.text,
                  u"数据文件保存失败，修改只保留在内存中！\n原因：" + c.reason + u"。");
        EXPECT_TRUE(log.text().starts_with("pursewell: ")) << log.text();
        EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
    }
}

// With no room for backups the change is saved all the same: the user is told once, the log
// says why, and the window can still be left.
TEST_F(ShellTest, ASaveWithoutRoomForItsBackupGoesAheadAndSaysSoOnce) {
    testing::TempFolder folder;
    const DevicePaths paths = device_paths(folder.path());
    save_a_loadable_file(paths);
    const StartupReport report = run_startup_sequence(store, paths);
    // Done after startup, so the file has loaded normally and only the backup before the first
    // save meets the obstacle.
    testing::write_bytes(paths.backups, std::string("a file where the folder should be"));
    // Built in place without the calls argument, so the saver works with its default ones.
    std::optional<DataFileSaver> saver(std::in_place, paths, report, store);
    shell.attach_saver(*saver);
    ui_seam::clear_shown_messages();
    const std::u16string warning =
        u"无法备份数据文件（路径中有一项不是文件夹）。修改已保存，但修改前的数据没有备份。";
    // Scripted once for two saves: the second must succeed without a message.
    ui_seam::script_message(warning);
    StandardErrorCapture log;
    add_account(store.accounts, {.name = u"银行", .kind = 2});
    EXPECT_TRUE(shell.save_changes());
    add_account(store.accounts, {.name = u"信用卡", .kind = 3});
    EXPECT_TRUE(shell.save_changes());
    ASSERT_EQ(ui_seam::shown_messages().size(), 1u) << "said once";
    EXPECT_EQ(ui_seam::shown_messages()[0].message.text, warning);
    EXPECT_NE(log.text().find("saved without a backup"), std::string::npos) << log.text();
    // Reads the file back into an empty store, so the count comes from the disk and not from
    // memory.
    Store saved;
    ASSERT_EQ(load_data_file(saved, paths.data_file).outcome, LoadOutcome::loaded);
    // The account of the loadable file plus the two added here: 1 + 2 = 3.
    EXPECT_EQ(saved.accounts.size(), 3u);
}

// Every item of every menu bar and popup leads somewhere; a command of no route is logged.
TEST_F(ShellTest, EveryMenuItemHasARoute) {
    std::vector<int> commands;
    for (const int number : {102, 125, 126, 140, 141, 156, 157, 171}) {
        for (const MenuButtonTemplate& button : menu_bar_resource(number).buttons) {
            // A button whose command is 0 sends nothing itself, so only the items of its popup are
            // collected.
            if (button.command) commands.push_back(button.command);
            for (const MenuItemTemplate& item : button.popup) commands.push_back(item.command);
        }
    }
    for (const int number : {154, 158}) {
        for (const MenuItemTemplate& item : popup_resource(number).items)
            commands.push_back(item.command);
    }
    // Asks whether a route exists without dispatching, so no screen or dialog opens.
    for (const int command : commands) EXPECT_TRUE(shell.routes(command)) << command;

    StandardErrorCapture log;
    shell.dispatch(99999);
    EXPECT_NE(log.text().find("command 99999 has no route"), std::string::npos) << log.text();
}

// Each screen the books open gives the shell its commands, under a kind of its own, and starts
// with no row of any list chosen: a row chosen on the last screen is no row of this one.
TEST_F(ShellTest, EveryScreenOfTheBooksGivesItsCommands) {
    Account* cash = add_account(store.accounts, {.name = u"现金", .kind = 1});
    Account* shares = add_account(store.accounts, {.name = u"股票", .kind = 4});
    // The order matters: the report on the current account needs the cash account opened just
    // before it, and the trade list and profit and loss follow the opening of the shares account.
    const std::pair<ScreenKind, std::function<void()>> steps[] = {
        {ScreenKind::account_list, [&] { shell.dispatch(command::kOpenHousehold); }},
        {ScreenKind::household_records, [&] { shell.open_account_records(cash); }},
        {ScreenKind::category_report, [&] { shell.dispatch(command::kReportCurrentAccount); }},
        {ScreenKind::category_list, [&] { shell.dispatch(command::kCategoryList); }},
        {ScreenKind::exchange_rates, [&] { shell.dispatch(command::kExchangeRates); }},
        {ScreenKind::reminders, [&] { shell.dispatch(command::kMemoList); }},
        {ScreenKind::securities_account,
         [&] {
             shell.dispatch(command::kOpenSecurities);
             shell.open_account_records(shares);
         }},
        {ScreenKind::trade_list, [&] { shell.dispatch(command::kTradeList); }},
        {ScreenKind::profit_and_loss, [&] { shell.dispatch(command::kProfitAndLoss); }},
    };
    Transaction record;
    Category category;
    Memo memo;
    Currency currency;
    Holding holding;
    // These records belong to no store; their addresses only serve as non-null choices that each
    // screen has to drop.
    const ChosenRows all_chosen{&record, &category, &memo, &currency, &holding};
    std::set<ScreenKind> seen;
    for (const auto& [kind, open] : steps) {
        // Set again before every step, since the screen before has already emptied it.
        shell.state().chosen = all_chosen;
        open();
        EXPECT_EQ(shell.state().screen_kind, kind);
        EXPECT_TRUE(shell.has_screen_commands(kind)) << static_cast<int>(kind);
        EXPECT_EQ(shell.state().chosen, ChosenRows{}) << static_cast<int>(kind);
        seen.insert(kind);
    }
    // Counts on profit_and_loss being the last kind, with values from 0 without gaps: nine steps,
    // so its value must be 8. A kind put before it needs a step here too.
    EXPECT_EQ(seen.size(), static_cast<size_t>(ScreenKind::profit_and_loss) + 1)
        << "every kind is a screen of its own";
}

}  // namespace
}  // namespace pw
