/*
 * Books a few entries into an in-memory store and checks the category report built from them, once
 * for the six modes and once for the date ranges. Entries go through the journal, and the report
 * is then computed from the whole store, with the current account and a fixed day deciding what
 * counts. The sorting tests need no store: they call the two comparison functions directly on
 * hand-made rows and pin down their sign, including cases where unequal amounts compare as equal.
 */
#include "household/category_report.h"

#include <gtest/gtest.h>

#include "accounts/accounts.h"
#include "household/categories.h"
#include "household/entries.h"
#include "household/household_sorting.h"

namespace pw {
namespace {

// Holds one store with two household accounts, A being the current one, so a mode for the current
// account must leave out what is booked on B.
class CategoryReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The default categories must exist before key() is called, since it looks them up by
        // number in this store.
        create_default_categories(store.categories);
        a = add_account(store.accounts, {.name = u"A", .kind = 1});
        b = add_account(store.accounts, {.name = u"B", .kind = 2});
        store.current_account = a;
    }
    Category* key(uint16_t k) { return find_category(store.categories, k); }
    void book(Account* account, Category* category, double amount,
              Date date = make_date(2003, 2, 10)) {
        // The kind follows from the sign: -30 is booked as kind 2, while 100 and also 0 are booked
        // as kind 1. The amount is stored as given, without the sign rule of entry_values.
        journal_add_entry(store.journal, {.date = date,
                                          .account = account,
                                          .category = category,
                                          .amount = amount,
                                          .kind = amount < 0 ? uint16_t{2} : uint16_t{1}});
    }
    CategoryReport report(ReportMode mode, ListRange range = ListRange::all) {
        return build_category_report(store, mode, range, make_date(2003, 2, 10));
    }
    // Keeps the rows in report order, so comparing the result with a list checks the order as well
    // as the names and sums.
    static std::vector<std::pair<std::u16string, double>> rows(const CategoryReport& r) {
        std::vector<std::pair<std::u16string, double>> result;
        for (const ReportRow& row : r.rows) result.emplace_back(row.category->name, row.sum);
        return result;
    }

    Store store;
    Account* a = nullptr;
    Account* b = nullptr;
};

using Rows = std::vector<std::pair<std::u16string, double>>;

TEST_F(CategoryReportTest, SixModesCountTheirEntries) {
    book(a, key(3), 100);   // 工资 income on A
    book(a, key(3), -30);   // 工资 expense on A
    book(b, key(14), -20);  // 食物 on B
    book(a, key(13), -5);   // 生活费 itself on A
    // An entry of 0 still gets a row in the two modes that mix signs, but none in the income or
    // expense modes.
    book(a, key(24), 0);    // 其它收入 of 0 on A
    // Neither this transfer of 40 nor the record of 999 below may show up in a row or a total.
    create_entry(store, {.kind = EntryKind::transfer,
                         .date = make_date(2003, 2, 10),
                         .account = a,
                         .target = b,
                         .amount = 40});
    journal_add_securities_record(
        store.journal, {.date = make_date(2003, 2, 10), .account = a, .amount = 999, .kind = 6});
    struct Case {
        ReportMode mode;
        Rows rows;
        double total, income, expense;
    };
    // Over both accounts 工资 nets 100 - 30 = 70, and the total is 70 - 20 - 5 + 0 = 45. Income and
    // expense totals split by entry and not by category, giving 100 and -30 - 20 - 5 = -55.
    // Without B the 食物 row goes, leaving 65 and -35.
    const Case cases[] = {
        {ReportMode::all_accounts,
         {{u"工资", 70}, {u"食物", -20}, {u"生活费", -5}, {u"其它收入", 0}},
         45,
         100,
         -55},
        {ReportMode::current_account,
         {{u"工资", 70}, {u"生活费", -5}, {u"其它收入", 0}},
         65,
         100,
         -35},
        {ReportMode::income_all_accounts, {{u"工资", 100}}, 100, 100, 0},
        {ReportMode::income_current_account, {{u"工资", 100}}, 100, 100, 0},
        {ReportMode::expense_all_accounts,
         {{u"工资", -30}, {u"食物", -20}, {u"生活费", -5}},
         -55,
         0,
         -55},
        {ReportMode::expense_current_account, {{u"工资", -30}, {u"生活费", -5}}, -35, 0, -35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const CategoryReport r = report(c.mode);
        EXPECT_EQ(rows(r), c.rows);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(r.income_total, c.income);
        EXPECT_EQ(r.expense_total, c.expense);
    }
}

TEST_F(CategoryReportTest, TheRangeLimitsTheEntries) {
    // The amounts 1, 2 and 4 make each sum tell which entries were counted: 3 is the two of
    // February, 7 is all three.
    book(a, key(3), 1, make_date(2003, 2, 10));
    book(a, key(3), 2, make_date(2003, 2, 1));
    book(a, key(3), 4, make_date(2003, 1, 10));
    EXPECT_EQ(report(ReportMode::all_accounts, ListRange::today).total, 1);
    EXPECT_EQ(report(ReportMode::all_accounts, ListRange::this_month).total, 3);
    EXPECT_EQ(report(ReportMode::all_accounts, ListRange::all).total, 7);
    EXPECT_TRUE(report(ReportMode::expense_all_accounts).rows.empty());
}

TEST(HouseholdSorting, MoneyIsCutToWholeNumbersAsTheHandheldDid) {
    struct Case {
        double a, b;
        int expected;
    };
    // The results fit cutting the first amount, subtracting the second uncut and cutting the
    // difference: 2 - 1.2 = 0.8 gives 0, but 1 - 2.9 = -1.9 gives -1.
    const Case cases[] = {{2.9, 1.2, 0},   {1.2, 2.9, -1},   {5, 3, 1},
                          {-1.5, -0.2, 0}, {-2.5, -0.2, -1}, {3, 3, 0}};
    for (const Case& c : cases) {
        const Transaction a{.amount = c.a};
        const Transaction b{.amount = c.b};
        EXPECT_EQ(compare_entries(a, b, 2, false), c.expected) << c.a << " vs " << c.b;
        // Descending order negates the result; swapping the arguments would differ, as 1.2 against
        // 2.9 gives -1 where 2.9 against 1.2 gives 0.
        EXPECT_EQ(compare_entries(a, b, 2, true), -c.expected);
        // The rows have null categories, so comparing by sum must not touch the name.
        EXPECT_EQ(compare_report_rows({nullptr, c.a}, {nullptr, c.b}, 1, false), c.expected);
    }
}

TEST(HouseholdSorting, DatesByWholeDaysNamesByCodeUnitsTheMiddleColumnNotAtAll) {
    const Transaction early{.date = make_date_time(2003, 1, 1, 23, 0, 0), .note = u"z"};
    const Transaction late{.date = make_date(2003, 1, 2), .note = u"a"};
    // Twenty-two hours before `early` but on the same day, so the two must compare as equal.
    const Transaction same_day{.date = make_date_time(2003, 1, 1, 1, 0, 0)};
    EXPECT_LT(compare_entries(early, late, 0, false), 0);
    EXPECT_GT(compare_entries(early, late, 0, true), 0);
    EXPECT_EQ(compare_entries(early, same_day, 0, false), 0) << "time of day ignored";
    // The notes "z" and "a" differ, yet column 1 leaves the entries equal.
    EXPECT_EQ(compare_entries(early, late, 1, false), 0);
    const Category food{.name = u"食物"};
    const Category wages{.name = u"工资"};
    // 食 U+98DF sorts after 工 U+5DE5.
    EXPECT_GT(compare_report_rows({&food, 0}, {&wages, 0}, 0, false), 0);
    EXPECT_LT(compare_report_rows({&food, 0}, {&wages, 0}, 0, true), 0);
}

}  // namespace
}  // namespace pw
