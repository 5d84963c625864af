#include "shell/shell.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "platform/menu_bar.h"
#include "platform/ui_seam.h"
#include "shell/commands.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_seam::start_scripting();
        shell.show_main_screen();
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Registers handlers that log what they were asked to do.
    void log_commands_of(ScreenKind kind, const std::string& name) {
        shell.set_screen_commands(
            kind, {.new_item = [=, this] { log.push_back(name + " new"); },
                   .edit_item = [=, this] { log.push_back(name + " edit"); },
                   .delete_item = [=, this] { log.push_back(name + " delete"); },
                   .acknowledge = [=, this] { log.push_back(name + " acknowledge"); },
                   .refresh = [=, this] { log.push_back(name + " refresh"); }});
    }

    testing::TempFolder root;
    Store store;
    Shell shell{store, ProductTexts{}};
    std::vector<std::string> log;
};

// One screen at a time, as in the program: each screen that is built registers its own.
TEST_F(ShellTest, GenericCommandsGoToTheScreenThatIsShown) {
    shell.clear_screen();
    log_commands_of(ScreenKind::household_records, "records");
    shell.state().screen_kind = ScreenKind::household_records;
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
    shell.state().screen_kind = ScreenKind::trade_list;  // offers none of them
    shell.dispatch(command::kNew);
    shell.dispatch(command::kDeleteRecord);
    EXPECT_TRUE(log.empty()) << "the handlers of a screen go with it";
}

TEST_F(ShellTest, ARangeCommandMovesTheCheckAndRefreshesTheList) {
    log_commands_of(ScreenKind::household_records, "records");
    shell.state().screen_kind = ScreenKind::household_records;
    shell.set_menu_bar(156);
    shell.dispatch(command::kRangeThisMonth);
    MenuBar* bar = shell.window().menu_bar();
    EXPECT_TRUE(bar->is_checked(command::kRangeThisMonth));
    EXPECT_FALSE(bar->is_checked(command::kRangeAll));
    EXPECT_FALSE(bar->is_checked(command::kRangeToday));
    EXPECT_EQ(shell.state().list_range, ListRange::this_month);
    EXPECT_EQ(log, std::vector<std::string>{"records refresh"});
    shell.set_menu_bar(156);
    EXPECT_TRUE(shell.window().menu_bar()->is_checked(command::kRangeAll))
        << "a new bar starts afresh";
}

TEST_F(ShellTest, AHeldItemShowsTheBooksPopupAndSetsTheHeldFlag) {
    log_commands_of(ScreenKind::household_records, "records");
    shell.state().active_book = ActiveBook::household;
    shell.state().screen_kind = ScreenKind::household_records;
    ui_seam::script_popup_choice(158, command::kEditRecord);
    shell.hold_item(QPoint(20, 40));
    EXPECT_TRUE(shell.state().item_held);
    EXPECT_EQ(ui_seam::shown_popups(), std::vector<int>{158});
    EXPECT_EQ(log, std::vector<std::string>{"records edit"});

    shell.state().active_book = ActiveBook::securities;
    ui_seam::script_popup_choice(154, 0);  // dismissed
    shell.hold_item(QPoint(20, 40));
    EXPECT_EQ(ui_seam::shown_popups(), (std::vector<int>{158, 154}));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ShellTest, BackToTheMainScreenClearsTheScreenAndKeepsItsKind) {
    auto* list = new QWidget(shell.window().client());
    QPointer<QWidget> watched(list);
    shell.clear_screen();
    shell.add_to_screen(list);
    shell.state().active_book = ActiveBook::household;
    shell.state().screen_kind = ScreenKind::household_records;
    shell.set_menu_bar(156);
    shell.dispatch(command::kBackToMainScreen);
    EXPECT_FALSE(watched->isVisible()) << "the screen's child windows are gone at once";
    testing::finish_deferred_deletes();
    EXPECT_TRUE(watched.isNull()) << "and deleted once back in the event loop";
    EXPECT_EQ(shell.state().active_book, ActiveBook::main_screen);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::household_records)
        << "for the painted summary";
    EXPECT_EQ(shell.window().menu_bar()->number(), 126);
}

}  // namespace
}  // namespace pw
