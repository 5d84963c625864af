/*
 * Builds small bills by hand, runs them through plan_import and checks the states, amounts and
 * ticks of the planned rows; several tests go on to book_import and look at the journal, the entry
 * origins and the balances. The steps of a test share the fixture's store, so a bill booked first
 * is what lets a later plan recognise its rows, and a plan must be made after the booking it is to
 * notice. The last test puts a DataFileSaver over a temporary folder to check that an import is
 * undone in one step.
 */
#include "bills/bill_import.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "accounts/accounts.h"
#include "household/categories.h"
#include "startup/data_file_saver.h"
#include "store/collection_limits.h"
#include "store/journal_operations.h"
#include "testing/store_lookup.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace pw::testing;

// The amount is in cents and above zero, the direction alone telling spending from income: 3550 as
// an expense ends up in the journal as -35.5. The time is noon, while received() gives a bare
// date.
BillRow paid(std::u16string order, int64_t cents, std::u16string payee, int day = 1) {
    return {.time = make_date_time(2026, 11, day, 12, 0, 0),
            .cents = cents,
            .direction = BillDirection::expense,
            .kind = u"餐饮美食",
            .payee = std::move(payee),
            .item = u"套餐",
            .order = std::move(order)};
}

BillRow received(std::u16string order, int64_t cents, int day = 1) {
    return {.time = make_date(2026, 11, day),
            .cents = cents,
            .direction = BillDirection::income,
            .payee = u"李四",
            .order = std::move(order)};
}

// Shaped like an Alipay refund: neutral in direction, flagged as a refund, and numbered with the
// payment's number plus a suffix, as "2026A_1" is for "2026A". The default day is 2, so it follows
// a payment left on its default day 1.
BillRow refunded(std::u16string order, int64_t cents, std::u16string payee, int day = 2) {
    BillRow row = paid(std::move(order), cents, std::move(payee), day);
    row.direction = BillDirection::neutral;
    row.kind = u"退款";
    row.refund = true;
    return row;
}

class BillImportTest : public ::testing::Test {
  protected:
    // The categories come first because the rule below is made from the key of one of them.
    // GoogleTest makes a new fixture for each test, so no journal entry or origin carries over
    // from one test to the next.
    void SetUp() override {
        create_default_categories(store.categories);
        wallet = add_account(store.accounts, {.name = u"支付宝", .kind = 2});
        card = add_account(store.accounts, {.name = u"工资卡", .kind = 2});
        // The lookup is dereferenced at once, so the default categories must include "外出就餐". The
        // rule's text is shorter than some payees it has to match, such as "肯德基(人民广场店)".
        rules = {{u"肯德基", category_key(*category_named(store, u"外出就餐"))}};
    }
    ImportPlan plan(const BillFile& bill, RefundHandling refunds = RefundHandling::net_out) {
        return plan_import(bill, store, rules, refunds);
    }
    // A row without a category gives an empty name, so a wrong plan shows up as a failed
    // comparison instead of a null dereference.
    std::u16string category_of(const ImportRow& row) {
        return row.category ? row.category->name : u"";
    }

    Store store;
    Account* wallet = nullptr;
    Account* card = nullptr;
    BillRules rules;
};

TEST_F(BillImportTest, CategoriesComeFromTheRulesElseTheCatchAlls) {
    // A move into the user's own fund: it starts as an expense from the helper, and the neutral
    // direction is what takes it out of the sums.
    BillRow move = paid(u"3", 10000, u"余额宝");
    move.direction = BillDirection::neutral;
    const ImportPlan planned =
        plan({.rows = {paid(u"1", 3550, u"肯德基(人民广场店)"), paid(u"2", 1200, u"某超市"),
                       received(u"4", 500000), move}});
    ASSERT_EQ(planned.rows.size(), 4u);
    EXPECT_EQ(category_of(planned.rows[0]), u"外出就餐");
    EXPECT_EQ(category_of(planned.rows[1]), u"其它支出");
    EXPECT_EQ(category_of(planned.rows[2]), u"其它收入");
    EXPECT_EQ(planned.rows[3].state, ImportState::neutral);
    // The closed trade is planned as a bill of its own, so the totals checked below stay those of
    // the four rows above.
    BillRow closed = paid(u"5", 990, u"某超市");
    closed.status = u"交易关闭";
    EXPECT_EQ(plan({.rows = {closed}}).rows[0].state, ImportState::not_paid);
    EXPECT_FALSE(plan({.rows = {closed}}).rows[0].checked) << "no money moved";
    EXPECT_FALSE(planned.rows[3].checked) << "a move between the user's own accounts";
    EXPECT_FALSE(is_booked(planned.rows[3]));
    // Three of the four rows count: 3550 + 1200 = 4750 cents go out and 500000 come in. The
    // neutral row is unchecked and adds to neither sum.
    const ImportTotals totals = import_totals(planned);
    EXPECT_EQ(totals.entries, 3u);
    EXPECT_EQ(totals.expense, 4750);
    EXPECT_EQ(totals.income, 500000);
}

// A refund is matched to its payment by the numbers of each kind of bill and taken off it, or,
// when the user prefers, comes in as an income under the payment's category.
TEST_F(BillImportTest, RefundsNetOutAgainstTheirPaymentsOrComeInAsIncomes) {
    const BillFile alipay{
        .source = BillSource::alipay,
        .rows = {paid(u"2026A", 2800, u"肯德基"), refunded(u"2026A_1", 2800, u"肯德基"),
                 paid(u"2026B", 5000, u"某书店"), refunded(u"2026B_2", 1200, u"某书店")}};
    // By default 2800 - 2800 leaves 0, so there is nothing to book and the payment loses its tick,
    // while 5000 - 1200 leaves 3800 and keeps it. The refund rows themselves are unchecked, or the
    // money would count twice.
    const ImportPlan netted = plan(alipay);
    EXPECT_EQ(netted.rows[0].cents, 0);
    EXPECT_FALSE(netted.rows[0].checked) << "refunded in full";
    EXPECT_EQ(netted.rows[1].state, ImportState::refund_netted);
    EXPECT_FALSE(netted.rows[1].checked);
    EXPECT_EQ(netted.rows[2].cents, 3800);
    EXPECT_TRUE(netted.rows[2].checked);
    EXPECT_EQ(import_totals(netted).expense, 3800);

    // The same bill the other way: the payment keeps its full 2800, and the refund, neutral in the
    // bill, is turned into a checked income.
    const ImportPlan incomes = plan(alipay, RefundHandling::as_income);
    EXPECT_EQ(incomes.rows[0].cents, 2800);
    EXPECT_TRUE(incomes.rows[1].checked);
    EXPECT_EQ(incomes.rows[1].direction, BillDirection::income);
    EXPECT_EQ(category_of(incomes.rows[1]), u"外出就餐") << "the payment's category";

    // Both payments have the same payee, amount and day, so the order number is the one thing that
    // tells which of them was refunded.
    const ImportPlan second_of_two =
        plan({.rows = {paid(u"2026C", 2800, u"肯德基"), paid(u"2026D", 2800, u"肯德基"),
                       refunded(u"2026D_1", 2800, u"肯德基")}});
    EXPECT_EQ(second_of_two.rows[0].cents, 2800) << "the refund's number names its payment";
    EXPECT_EQ(second_of_two.rows[1].cents, 0);

    // A WeChat Pay refund comes as an income with an order number of its own: 5000 says nothing of
    // 4000, and M77 is the link. Both rows are of the same day, which must still count as a match,
    // and 4500 - 1500 leaves 3000.
    BillRow wechat_refund = received(u"5000", 1500);
    wechat_refund.kind = u"商户消费-退款";
    wechat_refund.refund = true;
    wechat_refund.merchant_order = u"M77";
    wechat_refund.payee = u"某餐厅";
    BillRow wechat_payment = paid(u"4000", 4500, u"某餐厅");
    wechat_payment.merchant_order = u"M77";
    const ImportPlan wechat =
        plan({.source = BillSource::wechat, .rows = {wechat_payment, wechat_refund}});
    EXPECT_EQ(wechat.rows[0].cents, 3000) << "matched by the merchant's number";
}

// A refund of a payment an earlier bill brought in whole comes in as an income: taking it off
// the payment, which is not booked again, would lose it.
TEST_F(BillImportTest, ARefundOfAPaymentImportedBeforeComesInAsAnIncome) {
    ASSERT_EQ(book_import(store, plan({.rows = {paid(u"2026A", 2800, u"肯德基")}}), *wallet).booked,
              1u);
    // The first bill held the payment alone, so its number is known and the refund's "2026A_1" is
    // not. The refund therefore stays bookable, and its 2800 cents are the whole income of this
    // plan.
    const ImportPlan planned =
        plan({.rows = {paid(u"2026A", 2800, u"肯德基"), refunded(u"2026A_1", 2800, u"肯德基")}});
    EXPECT_EQ(planned.rows[0].state, ImportState::already_imported);
    EXPECT_EQ(planned.rows[1].state, ImportState::entry);
    EXPECT_TRUE(planned.rows[1].checked);
    EXPECT_EQ(import_totals(planned).income, 2800);
}

// A refund taken off its payment is known by its number with the payment's: the same bill again
// books neither.
TEST_F(BillImportTest, ARefundTakenOffItsPaymentIsNotBookedAgain) {
    const BillFile bill{
        .rows = {paid(u"2026A", 10000, u"某商店"), refunded(u"2026A_1", 3000, u"某商店")}};
    // Two rows make one entry: the refund has no entry of its own, it lowers the payment to 10000
    // - 3000 = 7000 cents.
    ASSERT_EQ(book_import(store, plan(bill), *wallet).booked, 1u);
    // The payment's number comes first, then the refund's, parted by a line break. Were the second
    // left out, the refund would look new when the bill is planned again and come in as an income.
    // With a single entry in the journal, begin() is that entry.
    EXPECT_EQ(store.entry_origins.begin()->second.numbers, u"2026A\n2026A_1");
    const ImportPlan again = plan(bill);
    EXPECT_EQ(again.rows[1].state, ImportState::already_imported);
    EXPECT_EQ(import_totals(again).entries, 0u);
}

// A WeChat Pay refund is matched by its merchant's number only to an earlier payment to the same
// payee of at least the refund.
TEST_F(BillImportTest, AMerchantsNumberMatchesOnlyAPaymentThatFits) {
    BillRow payment = paid(u"4001", 20000, u"朋友A");
    payment.merchant_order = u"M1";
    // The refund passes the other conditions: the same merchant's number, a day later, and 5000
    // within 20000. The payee alone differs, so it alone decides the outcome.
    BillRow refund = received(u"4002", 5000, 2);
    refund.refund = true;
    refund.payee = u"某红包";
    refund.merchant_order = u"M1";
    const ImportPlan planned = plan({.source = BillSource::wechat, .rows = {payment, refund}});
    EXPECT_EQ(planned.rows[0].cents, 20000) << "another payee";
    EXPECT_EQ(planned.rows[1].direction, BillDirection::income);
    EXPECT_TRUE(planned.rows[1].checked);
}

// A bank's refund row of an app's refund booked before stays a likely duplicate.
TEST_F(BillImportTest, ABanksRefundOfAnAppsRefundStaysALikelyDuplicate) {
    ASSERT_EQ(book_import(store, plan({.rows = {received(u"R1", 3000, 10)}}), *wallet).booked, 1u);
    // A bank's row has no order number here, so it can be recognised by amount and day alone: 3000
    // cents on the 11th against the entry of the 10th. The refund flag must not turn it into a
    // checked income before that comparison counts.
    BillRow refund = received(u"", 3000, 11);
    refund.refund = true;
    refund.kind = u"支付宝退款";
    const ImportPlan planned = plan({.source = BillSource::bank, .rows = {refund}});
    EXPECT_EQ(planned.rows[0].state, ImportState::likely_duplicate);
    EXPECT_FALSE(planned.rows[0].checked);
}

// The same bill imported again adds nothing; an overlapping one adds only its new rows.
TEST_F(BillImportTest, RowsImportedBeforeAreLeftOut) {
    const BillFile november{.rows = {paid(u"1", 3550, u"肯德基"), received(u"2", 500000)}};
    ASSERT_EQ(book_import(store, plan(november), *wallet).booked, 2u);
    const ImportPlan again = plan(november);
    EXPECT_EQ(import_totals(again).entries, 0u);
    EXPECT_EQ(again.rows[0].state, ImportState::already_imported);

    // Number 2 is known from the first bill and number 3 is new, which leaves one entry to book.
    const BillFile overlapping{.rows = {received(u"2", 500000), paid(u"3", 990, u"某超市", 3)}};
    EXPECT_EQ(import_totals(plan(overlapping)).entries, 1u);
    const BillFile same_numbers_of_wechat{.source = BillSource::wechat,
                                          .rows = {received(u"2", 500000)}};
    EXPECT_EQ(import_totals(plan(same_numbers_of_wechat)).entries, 1u)
        << "a number is known within its kind of bill";
}

// A bank's row of the amount of an Alipay or WeChat Pay entry, a day apart at most, is the same
// payment seen twice.
TEST_F(BillImportTest, ABanksRowOfAnAppsPaymentIsALikelyDuplicate) {
    ASSERT_EQ(
        book_import(store, plan({.rows = {paid(u"1", 12800, u"某商户", 10)}}), *wallet).booked, 1u);
    // Against the entry of 12800 cents on the 10th, the first row is one day off and matches, the
    // second is three days off, and the third has the right day but is 100 cents more.
    const BillFile bank{.source = BillSource::bank,
                        .rows = {paid(u"", 12800, u"支付宝-某商户", 11),
                                 paid(u"", 12800, u"支付宝", 13), paid(u"", 12900, u"某商户", 10)}};
    const ImportPlan planned = plan(bank);
    EXPECT_EQ(planned.rows[0].state, ImportState::likely_duplicate);
    EXPECT_FALSE(planned.rows[0].checked);
    EXPECT_EQ(planned.rows[1].state, ImportState::entry) << "three days apart";
    EXPECT_EQ(planned.rows[2].state, ImportState::entry) << "another amount";
}

// Booking gives each row its sign, category, note and origin; a neutral row named to another
// account is a transfer.
TEST_F(BillImportTest, BookingMakesEntriesWithTheirSignsAndOrigins) {
    BillRow repayment = paid(u"9", 100000, u"工资卡还款");
    repayment.direction = BillDirection::neutral;
    ImportPlan planned =
        plan({.rows = {paid(u"1", 3550, u"肯德基"), received(u"2", 500000), repayment}});
    // The planner leaves a neutral row unchecked and its other account unnamed, so the test does
    // what the user would in the preview. Both are needed for is_booked to hold. The transfer
    // direction keeps its default, out, so the money goes from the wallet to the card.
    planned.rows[2].checked = true;
    planned.rows[2].transfer_to = card;
    ASSERT_EQ(book_import(store, planned, *wallet).booked, 3u);
    // The journal holds yuan, so 3550 cents read as 35.5. The amounts are sorted so that the check
    // does not hang on the order of the records, and there are three of them because the transfer
    // is a single record.
    std::vector<double> amounts;
    for (const Transaction& record : store.journal) amounts.push_back(record.amount);
    std::ranges::sort(amounts);
    EXPECT_EQ(amounts, (std::vector<double>{-1000.0, -35.5, 5000.0}));
    // The wallet ends at 5000 - 35.5 - 1000 = 3964.5, and the card gains the 1000 of the transfer.
    recompute_balances(store.accounts, store.journal, ActiveBook::household);
    EXPECT_DOUBLE_EQ(wallet->balance, 3964.5);
    EXPECT_DOUBLE_EQ(card->balance, 1000.0);
    size_t origins = 0;
    for (const Transaction& record : store.journal) {
        const auto origin = store.entry_origins.find(record.id);
        ASSERT_NE(origin, store.entry_origins.end());
        origins += origin->second.source == static_cast<uint8_t>(BillSource::alipay);
        // An exact comparison works because 35.5 has an exact binary form. The note checked below
        // is the payee and the item joined by a space.
        if (record.amount == -35.5) {
            EXPECT_EQ(origin->second.numbers, u"1");
            EXPECT_EQ(record.note, u"肯德基 套餐");
            EXPECT_EQ(record.category->name, u"外出就餐");
        }
    }
    EXPECT_EQ(origins, 3u);
}

// A bill that does not fit the journal whole is not imported at all, and the message names the
// numbers.
TEST_F(BillImportTest, ABillThatDoesNotFitTheJournalIsRefusedWhole) {
    // Leaves room for one record while the bill needs two, so booking as many as fit would add one
    // and fail the size check at the end.
    for (size_t i = 0; i < kMaxRecords - 1; ++i)
        journal_add_entry(store.journal,
                          {.date = make_date(2020, 1, 1), .account = wallet, .amount = -1});
    const BookingOutcome outcome = book_import(
        store, plan({.rows = {paid(u"1", 100, u"甲"), paid(u"2", 200, u"乙")}}), *wallet);
    EXPECT_EQ(outcome.booked, 0u);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(
        outcome.refusal->text,
        u"日记账最多记 65535 条记录，现有 65534 条，还能记入 1 条；这份账单要记入 2 条，未导入。");
    EXPECT_EQ(store.journal.size(), kMaxRecords - 1);
    EXPECT_TRUE(store.entry_origins.empty());
}

// An import is one change: one undo step, named by the bill, that takes every entry back.
TEST_F(BillImportTest, AnImportIsOneUndoStepNamedByItsBill) {
    // Declared before the saver, so the folder object is destroyed after it.
    TempFolder root;
    const DevicePaths paths = device_paths(root.path());
    DataFileSaver saver(paths, StartupReport{}, store);
    // The categories and accounts of SetUp are saved first, so that the import is all that changes
    // between this save and the next.
    ASSERT_TRUE(saver.save(store, SaveCause::change).saved);
    const BillFile bill{
        .name = u"支付宝账单",
        .rows = {paid(u"1", 3550, u"肯德基"), received(u"2", 500000), paid(u"3", 990, u"某超市")}};
    const BookingOutcome outcome = book_import(store, plan(bill), *wallet);
    ASSERT_EQ(outcome.booked, 3u);
    // The step's name contains the count booked, so the name can be made only after book_import
    // has returned.
    ASSERT_TRUE(saver.save(store, SaveCause::change, import_step_name(bill, outcome.booked)).saved);
    EXPECT_EQ(saver.history().log().undo_name(), u"导入 支付宝账单 3条");
    EXPECT_EQ(saver.undo(store), u"导入 支付宝账单 3条");
    EXPECT_EQ(store.journal.size(), 0u);
    EXPECT_TRUE(store.entry_origins.empty());
    // Undo takes back the origins with the entries. Had they stayed, the three numbers would still
    // be known and the bill could not be brought in again.
    EXPECT_EQ(import_totals(plan(bill)).entries, 3u) << "undone, the bill may be imported again";
}

}  // namespace
}  // namespace pw
