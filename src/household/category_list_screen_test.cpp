/*
 * Drives the category list through the shell by commands, taps and holds, and checks the rows, the
 * chosen category, the store and the data file. Dialogs and messages are scripted before the
 * action that raises them, since the action runs them to their end before it returns. The fixture
 * opens the screen over the 24 default categories, and its helpers find rows and categories by
 * name.
 */
#include "household/category_list_screen.h"

#include <gtest/gtest.h>

#include <functional>

#include "accounts/accounts.h"
#include "household/categories.h"
#include "platform/device_dialog.h"
#include "platform/list_view.h"
#include "platform/message_box.h"
#include "platform/ui_seam.h"
#include "resources/category_dialogs.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "shell/summary_lines.h"
#include "store/data_file.h"
#include "store/journal_operations.h"
#include "testing/shell_fixture.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using namespace category_dialog;

class CategoryListScreenTest : public testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        create_default_categories(store.categories);
        cash = add_account(store.accounts, {.name = u"现金1", .kind = 1});
        shell.dispatch(command::kOpenHousehold);
        // The returned pointer is not kept: the screen is a child of its list view, which list()
        // looks up again by name.
        CategoryListScreen::open(shell, store);
    }

    ListView* list() {
        // Pending deletes run first, so that the lookup by name cannot find the list of a screen
        // already replaced. The name carries the value of kListId.
        testing::finish_deferred_deletes();
        return shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8807"));
    }
    QString cell(int row) {
        return list()
            ->list_model()
            ->data(list()->list_model()->index(row, 0), Qt::DisplayRole)
            .toString();
    }
    // Reads the names from the records behind the rows, so second-level names come without the two
    // leading spaces that cell() shows.
    std::vector<std::u16string> names() {
        std::vector<std::u16string> result;
        for (int row = 0; row < list()->list_model()->rowCount(); ++row) {
            result.push_back(static_cast<const Category*>(list()->list_model()->record(row))->name);
        }
        return result;
    }
    // A missing name fails the test but does not stop it; the result is then the row count, one
    // past the last row.
    int row_of(std::u16string_view name) {
        const std::vector<std::u16string> shown = names();
        const auto found = std::find(shown.begin(), shown.end(), name);
        EXPECT_NE(found, shown.end())
            << "no row " << QString::fromStdU16String(std::u16string(name)).toStdString();
        return static_cast<int>(found - shown.begin());
    }
    // The pointer goes into the store itself, so it can be compared with the chosen category and
    // shows a rename made later.
    Category* named(std::u16string_view name) {
        for (Category& category : store.categories) {
            if (category.name == name) return &category;
        }
        return nullptr;
    }
    // Makes the row current without tapping it, so no rename dialog opens.
    void select(std::u16string_view name) { list()->select_row(row_of(name)); }
    // What the data file on disk holds now.
    std::vector<std::u16string> saved_names() {
        // Loads into a fresh store, so nothing held in memory can hide a change that was not
        // written.
        Store saved;
        EXPECT_EQ(load_data_file(saved, device_paths(root.path()).data_file).outcome,
                  LoadOutcome::loaded);
        std::vector<std::u16string> result;
        for (const Category& category : saved.categories) result.push_back(category.name);
        return result;
    }
    static std::vector<std::u16string> shown() { return testing::shown_message_texts(); }

    Account* cash = nullptr;
};

TEST_F(CategoryListScreenTest, ShowsTheTreeWithSecondLevelNamesIndented) {
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::category_list);
    EXPECT_EQ(list()->geometry(), QRect(0, 0, 240, 270));
    EXPECT_EQ(list()->list_model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("分类名称"));
    EXPECT_EQ(list()->columnWidth(0), 220);
    EXPECT_EQ(list()->list_model()->columnCount(), 1);
    // The default tree. 生活费 at row 12 is a first-level category with its second level in rows 13
    // to 16, and 交通费 at row 17 starts the next first-level one.
    ASSERT_EQ(list()->list_model()->rowCount(), 24);
    EXPECT_EQ(cell(0), QStringLiteral("开户金额"));
    EXPECT_EQ(cell(12), QStringLiteral("生活费"));
    EXPECT_EQ(cell(13), QStringLiteral("  食物"));
    EXPECT_EQ(cell(16), QStringLiteral("  日常用品"));
    EXPECT_EQ(cell(17), QStringLiteral("交通费"));
    EXPECT_TRUE(summary_lines(shell.state(), u"").empty());

    list()->select_row(14);
    EXPECT_EQ(shell.state().chosen.category, named(u"房租"));
}

// The list description of this screen gives no comparison, so a header click has nothing to sort
// by and must not turn the sort direction either.
TEST_F(CategoryListScreenTest, HeaderClicksLeaveTheTreeInItsOrder) {
    const std::vector<std::u16string> before = names();
    list()->notifications.column_clicked(0);
    EXPECT_EQ(names(), before);
    EXPECT_FALSE(shell.state().list.sort_flipped);
}

TEST_F(CategoryListScreenTest, AFirstLevelCategoryGoesLastWhateverIsCurrent) {
    select(u"房租");
    ui_seam::script_dialog(119, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("新添收支分类"));
        EXPECT_TRUE(dialog.is_checked(kFirstLevel));
        EXPECT_FALSE(dialog.is_checked(kSecondLevel));
        EXPECT_TRUE(dialog.control(kFirstLevel)->isEnabled());
        EXPECT_TRUE(dialog.control(kSecondLevel)->isEnabled());
        EXPECT_EQ(dialog.focused_id(), kName);
        EXPECT_EQ(dialog.text(kName), QString());
        // Types 30 characters, of which the field takes 29.
        dialog.type(kName, QString(30, QChar(u'名')));
        EXPECT_EQ(dialog.text(kName).size(), 29) << "a name fits its 30-unit field";
        // Typing adds to what the field holds, so the 29 characters are cleared before the real
        // name goes in.
        dialog.set_text(kName, QString());
        dialog.type(kName, QStringLiteral("宠物"));
        dialog.press(kIdOk);
    });
    shell.dispatch(command::kNew);
    EXPECT_EQ(names().back(), u"宠物");
    const Category* added = named(u"宠物");
    ASSERT_NE(added, nullptr);
    // A first-level category has sub_id 0 and its own number in top_id: 25, following the 24
    // defaults.
    EXPECT_EQ(added->sub_id, 0);
    EXPECT_EQ(added->top_id, 25);
    // The command took 房租 out of the state, although a first-level category has no use for a
    // parent.
    EXPECT_EQ(shell.state().chosen.category, nullptr);
    EXPECT_EQ(saved_names(), names());
    EXPECT_TRUE(saved_to_disk());
}

TEST_F(CategoryListScreenTest, ASecondLevelCategoryGoesUnderTheCurrentOneOrBesideIt) {
    // The cases build on each other. 房租 is itself second-level, so 房贷 goes beside it, after 日常用品,
    // the last child of 生活费. 物业费 then follows the 房贷 just added. 医药 has no children yet, so 挂号
    // comes directly under it.
    const struct {
        std::u16string current;
        std::u16string added;
        std::u16string parent;
        std::u16string follows;  // the row just above the new one
    } cases[] = {
        {u"房租", u"房贷", u"生活费", u"日常用品"},
        {u"生活费", u"物业费", u"生活费", u"房贷"},
        {u"医药", u"挂号", u"医药", u"医药"},
    };
    for (const auto& c : cases) {
        select(c.current);
        ui_seam::script_dialog(119, [&](DeviceDialog& dialog) {
            dialog.type(kName, QString::fromStdU16String(c.added));
            // The dialog opens with the first level marked, so the second level has to be asked
            // for.
            dialog.check(kSecondLevel, true);
            dialog.press(kIdOk);
        });
        shell.dispatch(command::kNew);
        const int row = row_of(c.added);
        // Taking one off the row is valid, because a second-level row has at least its parent
        // above it.
        EXPECT_EQ(names()[static_cast<size_t>(row - 1)], c.follows);
        EXPECT_EQ(cell(row), QStringLiteral("  ") + QString::fromStdU16String(c.added));
        const Category* added = named(c.added);
        ASSERT_NE(added, nullptr);
        // top_id ties the new category to its parent's key, and sub_id is the number the store's
        // counter has reached with this addition.
        EXPECT_EQ(added->top_id, category_key(*named(c.parent)));
        EXPECT_EQ(added->sub_id, store.categories.counter());
        EXPECT_EQ(shell.state().chosen.category, nullptr);
    }
    EXPECT_EQ(saved_names(), names());
}

TEST_F(CategoryListScreenTest, RefusalsKeepTheDialogOpenWithTheFocusOnTheName) {
    // A name of blanks counts as no name. A duplicate is refused on the first level (工资) and also
    // under one parent (食物, beside 房租). The last case has an unused name but no current category
    // to serve as parent.
    const struct {
        std::u16string current;  // empty: none
        QString name;
        bool second_level;
        std::u16string message;
        std::u16string caption;
    } cases[] = {
        {u"", QStringLiteral("   "), false, u"请输入分类名称!", u"警告"},
        {u"", QStringLiteral("工资"), false, u"该分类已经存在，请重新输入分类名称!", u"警告"},
        {u"房租", QStringLiteral("食物"), true, u"该分类已经存在，请重新输入分类名称!", u"警告"},
        {u"", QStringLiteral("宠物"), true, u"请选择一级分类!", u"错误!"},
    };
    for (const auto& c : cases) {
        // An empty current needs no clearing here: the command of the round before has already
        // taken the chosen category out of the state.
        if (!c.current.empty()) select(c.current);
        ui_seam::clear_shown_messages();
        ui_seam::script_dialog(119, [&](DeviceDialog& dialog) {
            dialog.type(kName, c.name);
            dialog.check(c.second_level ? kSecondLevel : kFirstLevel, true);
            // Moves the focus off the name, so that finding it there afterwards proves the refusal
            // put it back.
            dialog.focus(kFirstLevel);
            dialog.press(kIdOk);
            EXPECT_FALSE(dialog.ended());
            EXPECT_EQ(dialog.focused_id(), kName);
            // The refusal leaves the dialog running, so it must be cancelled for the dispatch
            // below to return.
            dialog.press(kIdCancel);
        });
        ui_seam::script_message(c.message);
        shell.dispatch(command::kNew);
        ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
        EXPECT_EQ(ui_seam::shown_messages()[0].message,
                  (UserMessage{c.message, c.caption, MessageIcon::warning}));
        EXPECT_EQ(store.categories.size(), 24u);
    }
    EXPECT_TRUE(nothing_saved());
}

TEST_F(CategoryListScreenTest, RenamingShowsTheOwnLevelWithBothLevelButtonsDisabled) {
    const struct {
        std::u16string name;
        int marked;
        int other;
    } cases[] = {
        {u"房租", kSecondLevel, kFirstLevel},
        {u"生活费", kFirstLevel, kSecondLevel},
    };
    for (const auto& c : cases) {
        Category* category = named(c.name);
        // A copy, because category points at the object the dialog is about to change.
        const Category before = *category;
        select(c.name);
        ui_seam::script_dialog(119, [&](DeviceDialog& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("修改收支分类名称"));
            EXPECT_EQ(dialog.text(kName), QString::fromStdU16String(c.name));
            EXPECT_FALSE(dialog.control(kFirstLevel)->isEnabled());
            EXPECT_FALSE(dialog.control(kSecondLevel)->isEnabled());
            EXPECT_TRUE(dialog.is_checked(c.marked));
            EXPECT_FALSE(dialog.is_checked(c.other));
            EXPECT_EQ(dialog.focused_id(), kName);
            // Added to the name already in the field: 房租 becomes 房租二.
            dialog.type(kName, QStringLiteral("二"));
            dialog.press(kIdOk);
        });
        shell.dispatch(command::kEditRecord);
        EXPECT_EQ(category->name, c.name + u"二");
        // The two ids hold the category's place in the tree, and a rename must leave both alone.
        EXPECT_EQ(category->sub_id, before.sub_id);
        EXPECT_EQ(category->top_id, before.top_id);
        EXPECT_EQ(shell.state().chosen.category, nullptr);
        EXPECT_EQ(names()[static_cast<size_t>(row_of(category->name))], category->name);
    }
    EXPECT_EQ(saved_names(), names());
}

// Unlike the edit command, a tap hands the category straight to rename and does not clear the
// chosen one, so it is still current after the dialog closes.
TEST_F(CategoryListScreenTest, ATapRenamesAndTheCategoryStaysCurrent) {
    Category* wages = named(u"工资");
    ui_seam::script_dialog(119, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("修改收支分类名称"));
        dialog.set_text(kName, QStringLiteral("薪水"));
        dialog.press(kIdOk);
    });
    list()->tap_row(row_of(u"工资"));
    EXPECT_EQ(wages->name, u"薪水");
    // 工资 was row 2, and the new name does not move it.
    EXPECT_EQ(cell(2), QStringLiteral("薪水"));
    EXPECT_EQ(shell.state().chosen.category, wages);
    EXPECT_EQ(saved_names(), names());
}

TEST_F(CategoryListScreenTest, AHeldRowOffersEditAndDeleteAndItsTapDoesNothingMore) {
    // Both answers are scripted ahead, because hold_row shows the popup and then the delete
    // question before it returns.
    ui_seam::script_popup_choice(158, command::kDeleteRecord);
    ui_seam::script_message(u"将删除此收支分类,确实要删除吗!", MessageAnswer::cancel);
    list()->hold_row(row_of(u"房租"));
    EXPECT_EQ(ui_seam::shown_popups(), std::vector<int>{158});
    EXPECT_EQ(shown(), std::vector<std::u16string>{u"将删除此收支分类,确实要删除吗!"});
    list()->tap_row(row_of(u"房租"));  // the tap that ends the hold opens no dialog
    // The flag of the held row is down again once that tap has been swallowed.
    EXPECT_FALSE(shell.state().list.item_held);
    EXPECT_TRUE(ui_seam::shown_dialogs().empty());
    EXPECT_EQ(store.categories.size(), 24u);
}

TEST_F(CategoryListScreenTest, TheTransferCategoryIsRefusedBeforeAnyDialogOrQuestion) {
    const struct {
        std::function<void()> act;
        std::u16string message;
        // The two commands take the chosen category out of the state before they refuse; the tap
        // never takes it out.
        bool stays_current;
    } cases[] = {
        {[&] { shell.dispatch(command::kEditRecord); }, u"不能修改的基本收支分类!", false},
        {[&] { shell.dispatch(command::kDeleteRecord); }, u"不能删除的基本收支分类!", false},
        {[&] { list()->tap_row(row_of(kTransferCategoryName)); }, u"不能修改的基本收支分类!", true},
    };
    Category* transfer = named(kTransferCategoryName);
    for (const auto& c : cases) {
        // Selected anew in each round, since a command in the round before has left nothing
        // current.
        select(kTransferCategoryName);
        ui_seam::clear_shown_messages();
        ui_seam::script_message(c.message);
        c.act();
        ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
        EXPECT_EQ(ui_seam::shown_messages()[0].message,
                  (UserMessage{c.message, u"收支分类", MessageIcon::warning}));
        EXPECT_EQ(shell.state().chosen.category, c.stays_current ? transfer : nullptr);
    }
    EXPECT_TRUE(ui_seam::shown_dialogs().empty());
    EXPECT_EQ(transfer->name, kTransferCategoryName);
    EXPECT_EQ(store.categories.size(), 24u);
}

TEST_F(CategoryListScreenTest, EditAndDeleteWithoutACurrentCategorySaySo) {
    // Scripted in the order in which the two commands below ask for them. With no current category
    // neither command gets as far as a dialog or the delete question.
    ui_seam::script_message(u"请选择要修改的收支分类!");
    ui_seam::script_message(u"请选择要删除的收支分类!");
    shell.dispatch(command::kEditRecord);
    shell.dispatch(command::kDeleteRecord);
    EXPECT_EQ(shown(), (std::vector<std::u16string>{u"请选择要修改的收支分类!",
                                                    u"请选择要删除的收支分类!"}));
    for (const ShownMessage& shown : ui_seam::shown_messages()) {
        EXPECT_EQ(shown.message.caption, u"收支分类");
        EXPECT_EQ(shown.message.icon, MessageIcon::warning);
    }
}

TEST_F(CategoryListScreenTest, DeleteAsksAndCancelKeepsTheCategory) {
    select(u"房租");
    ui_seam::script_message(u"将删除此收支分类,确实要删除吗!", MessageAnswer::cancel);
    shell.dispatch(command::kDeleteRecord);
    ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
    EXPECT_EQ(ui_seam::shown_messages()[0].message,
              (UserMessage{u"将删除此收支分类,确实要删除吗!", u"收支分类", MessageIcon::warning}));
    EXPECT_EQ(ui_seam::shown_messages()[0].buttons, MessageButtons::ok_cancel);
    EXPECT_NE(named(u"房租"), nullptr);
    // The choice is cleared before the question is asked, so cancelling does not bring it back.
    EXPECT_EQ(shell.state().chosen.category, nullptr);
    EXPECT_TRUE(nothing_saved());
}

TEST_F(CategoryListScreenTest, DeleteSaysWhyItIsRefusedAndSavesWhatItDeletes) {
    // Gives 工资 one journal entry, which is what makes its delete end in in_use below.
    journal_add_entry(store.journal, {.date = make_date(2003, 1, 1),
                                      .account = cash,
                                      .category = named(u"工资"),
                                      .amount = 100,
                                      .kind = 1});
    // One case for each way delete_category can end: second-level categories still there, used by
    // the journal, the first category of the tree, and done. The done case comes last, so the
    // refusals all run against the full tree.
    const struct {
        std::u16string name;
        std::u16string refusal;  // empty: deleted
    } cases[] = {
        {u"生活费", u"请先删除此收支分类的二级分类!"},
        {u"工资", u"此收支分类已经被使用,不能删除!"},
        {u"开户金额", u"不能删除所有收支分类!"},
        {u"房租", u""},
    };
    for (const auto& c : cases) {
        select(c.name);
        ui_seam::clear_shown_messages();
        // Confirmed, so the delete itself runs; a refusal then comes as a second message, scripted
        // after this one.
        ui_seam::script_message(u"将删除此收支分类,确实要删除吗!");
        // While a refusal is shown the list still shows the whole tree behind it.
        if (!c.refusal.empty()) {
            // The callback runs while the refusal is on screen. It holds the screen to filling the
            // list before it shows the message, not after.
            ui_seam::script_message(c.refusal, MessageAnswer::ok, [&](DeviceMessageBox&) {
                EXPECT_EQ(list()->list_model()->rowCount(),
                          static_cast<int>(store.categories.size()));
            });
        }
        shell.dispatch(command::kDeleteRecord);
        if (c.refusal.empty()) {
            // The question alone: a done delete reports nothing.
            EXPECT_EQ(ui_seam::shown_messages().size(), 1u);
            EXPECT_EQ(named(c.name), nullptr);
            EXPECT_EQ(saved_names(), names());
        } else {
            ASSERT_EQ(ui_seam::shown_messages().size(), 2u);
            EXPECT_EQ(ui_seam::shown_messages()[1].message,
                      (UserMessage{c.refusal, u"错误!", MessageIcon::error}));
            EXPECT_NE(named(c.name), nullptr);
        }
        EXPECT_EQ(shell.state().chosen.category, nullptr);
    }
    // Three refusals and one delete: 24 less 1.
    EXPECT_EQ(store.categories.size(), 23u);
    EXPECT_TRUE(saved_to_disk());
}

}  // namespace
}  // namespace pw
