/*
 * Checks that no cell is cut off in the account list, the records list and the category report
 * when the amounts are very wide. The fixture fills the store before the test starts, and the test
 * then walks the shell from screen to screen by commands, checking each list while its screen is
 * open.
 */
#include <gtest/gtest.h>

#include "account_list/account_list_screen.h"
#include "accounts/accounts.h"
#include "household/categories.h"
#include "household/category_report_screen.h"
#include "household/entries.h"
#include "household/household_records_screen.h"
#include "screen_kit/commands.h"
#include "testing/list_cells.h"
#include "testing/shell_fixture.h"

namespace pw {
namespace {

// A household book at its widest: nine digits before the point either way, long account and
// category names, and enough entries that every list has a scroll bar.
class HouseholdFiguresTest : public testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        create_default_categories(store.categories);
        house = add_account(store.accounts, {.name = u"招商银行一卡通房贷还款账户", .kind = 2});
        // The suffix counts up in code units from '0', so i = 10 gives ':' and i = 13 gives '=';
        // all 14 names differ.
        for (int i = 0; i < 14; ++i)
            add_account(store.accounts, {.name = u"现金" + std::u16string(1, u'0' + i), .kind = 1});
        // Income less all expenses comes to -987,654,509.49, which adds a minus sign to nine
        // digits.
        book(EntryKind::income, 123456789.00, 3);
        book(EntryKind::expense, 123456789.99, 5);
        book(EntryKind::expense, 987654321.00, 7);
        for (int i = 0; i < 15; ++i) book(EntryKind::expense, 12.50, 9);
    }

    void book(EntryKind kind, double amount, uint16_t category) {
        create_entry(store, {.kind = kind,
                             .date = make_date(2026, 12, 31),
                             .account = house,
                             .category = find_category(store.categories, category),
                             .amount = amount});
    }
    // Comparing with an empty vector makes a failure print the cut cells, and the trace adds which
    // list they are in.
    void expect_whole(int list_id) {
        SCOPED_TRACE(list_id);
        EXPECT_EQ(testing::cut_cells(*list(list_id)), std::vector<std::string>{});
    }

    Account* house = nullptr;
};

TEST_F(HouseholdFiguresTest, EveryHouseholdListShowsItsFiguresWhole) {
    shell.dispatch(command::kOpenHousehold);
    expect_whole(AccountListScreen::kListId);
    shell.open_account_records(house);
    // Widens the range before the check, so the entries of 31 December 2026 do not depend on the
    // range the screen opens with.
    shell.dispatch(command::kRangeAll);
    expect_whole(HouseholdRecordsScreen::kListId);
    shell.dispatch(command::kHouseholdBack);
    shell.dispatch(command::kReportAllAccounts);
    expect_whole(CategoryReportScreen::kListId);
}

}  // namespace
}  // namespace pw
