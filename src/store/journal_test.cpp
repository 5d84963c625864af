/*
 * Tests the journal's order, its id look-up and the balances kept by the journal operations. The
 * fixture owns an account list and a journal, and most records go in through journal_add_entry,
 * which numbers them 1, 2, 3 and so on in order of addition. The order tests therefore compare
 * lists of ids, while the balance tests read the accounts directly after each operation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "accounts/accounts.h"
#include "store/journal_operations.h"

namespace pw {
namespace {

class JournalTest : public ::testing::Test {
  protected:
    Account* account(const char16_t* name) {
        return add_account(accounts, {.name = name, .kind = 1});
    }

    // Without accounts the entry moves no money, so the order tests can pass a date alone.
    Transaction* entry(const Date& date, Account* from = nullptr, double amount = 0,
                       Account* to = nullptr, double other_amount = 0) {
        return journal_add_entry(journal, {.date = date,
                                           .account = from,
                                           .other_account = to,
                                           .amount = amount,
                                           .other_amount = other_amount,
                                           .kind = 1});
    }

    // Walks the journal from the start, so the result shows where each record was placed, not when
    // it was added.
    std::vector<uint32_t> ids_in_order() const {
        std::vector<uint32_t> ids;
        for (const Transaction& t : journal) ids.push_back(t.id);
        return ids;
    }

    // Records point at accounts in this list, which keeps them at fixed addresses while more are
    // added.
    AccountList accounts;
    Journal journal;
};

// Record 2 goes before record 1, the first with a year above 2002. Record 3 goes to the end
// although January comes before May, because only years are compared.
TEST_F(JournalTest, OrdersByYearOnlyKeepingTheOrderOfAdditionWithinAYear) {
    entry(make_date(2003, 5, 1));    // 1
    entry(make_date(2002, 12, 31));  // 2
    entry(make_date(2003, 1, 15));   // 3
    EXPECT_EQ(ids_in_order(), (std::vector<uint32_t>{2, 1, 3}));
}

TEST_F(JournalTest, AChangedYearKeepsItsPlaceAndLaterInsertionsScanFromTheStart) {
    entry(make_date(2002, 3, 1));                       // 1
    Transaction* moved = entry(make_date(2002, 6, 1));  // 2
    entry(make_date(2005, 1, 1));                       // 3
    // Record 2 now has a year above that of record 1, so it becomes the leader for 2004, between
    // the leaders for 2002 and 2005.
    journal_change_entry(journal, *moved, {.date = make_date(2004, 6, 1), .kind = 1});
    EXPECT_EQ(ids_in_order(), (std::vector<uint32_t>{1, 2, 3}));
    // The first record met with a later year than 2003 is now record 2.
    entry(make_date(2003, 1, 1));  // 4
    EXPECT_EQ(ids_in_order(), (std::vector<uint32_t>{1, 4, 2, 3}));
    // And a 2004 record goes before 3, after 2 (whose year is not greater).
    entry(make_date(2004, 1, 1));  // 5
    EXPECT_EQ(ids_in_order(), (std::vector<uint32_t>{1, 4, 2, 5, 3}));
}

// With record 1 gone, record 2 has to take over as leader for 2003. Record 4 from 2002 is then
// placed before it, and record 5 from 2003 before record 3, the leader for 2004.
TEST_F(JournalTest, RemovingTheFirstRecordOfAYearKeepsLaterPlacementsRight) {
    Transaction* first_2003 = entry(make_date(2003, 1, 1));  // 1
    entry(make_date(2003, 2, 1));                            // 2
    entry(make_date(2004, 1, 1));                            // 3
    journal_remove(journal, first_2003);
    entry(make_date(2002, 1, 1));  // 4
    entry(make_date(2003, 9, 1));  // 5
    EXPECT_EQ(ids_in_order(), (std::vector<uint32_t>{4, 2, 5, 3}));
}

// The year-leader index must place every record exactly where a scan from the start would.
TEST_F(JournalTest, PlacementMatchesAPlainScanOverAMixedHistory) {
    std::vector<std::pair<uint32_t, uint16_t>> expected;  // (id, year) in journal order
    // The plain model to compare with: it passes over every year up to and including the new one,
    // so equal years stay in order of addition.
    auto scan_place = [&](uint32_t id, uint16_t year) {
        auto it = expected.begin();
        while (it != expected.end() && it->second <= year) ++it;
        expected.insert(it, {id, year});
    };
    // The fixed seed gives the same history on every run. The multiplication wraps around in 32
    // unsigned bits, and each draw is a value from 0 to 32767.
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1103515245 + 12345, (seed >> 16) & 0x7FFF; };
    std::vector<Transaction*> records;
    for (int step = 0; step < 400; ++step) {
        // Draws 0 to 6 add a record, 7 and 8 change one, and 9 removes one; with no records left,
        // any draw adds.
        const int choice = next() % 10;
        if (choice < 7 || records.empty()) {
            // Only twelve years, 1995 to 2006, so that many records share a year and leaders are
            // often changed or removed.
            const auto year = static_cast<uint16_t>(1995 + next() % 12);
            Transaction* added = entry(make_date(year, 1, 1));
            records.push_back(added);
            scan_place(added->id, year);
        } else if (choice < 9) {
            Transaction* changed = records[next() % records.size()];
            const auto year = static_cast<uint16_t>(1995 + next() % 12);
            journal_change_entry(journal, *changed, {.date = make_date(year, 2, 2), .kind = 1});
            // The model changes the year but not the position, as a change in the journal keeps
            // the record's place.
            for (auto& [id, stored_year] : expected) {
                if (id == changed->id) stored_year = year;
            }
        } else {
            const size_t index = next() % records.size();
            // The id is read before the removal, which destroys the record that holds it.
            const uint32_t id = records[index]->id;
            journal_remove(journal, records[index]);
            records.erase(records.begin() + static_cast<long>(index));
            std::erase_if(expected, [&](const auto& e) { return e.first == id; });
        }
    }
    std::vector<uint32_t> expected_ids;
    for (const auto& [id, year] : expected) expected_ids.push_back(id);
    EXPECT_EQ(ids_in_order(), expected_ids);
}

TEST_F(JournalTest, ATransferMovesBothBalancesAndRemovingItRestoresThem) {
    Account* a = account(u"A");
    Account* b = account(u"B");
    // The caller gives each side its own sign: -100 leaves A and 100 reaches B.
    Transaction* transfer = entry(make_date(2003, 1, 1), a, -100, b, 100);
    EXPECT_EQ(a->balance, -100);
    EXPECT_EQ(b->balance, 100);
    EXPECT_TRUE(journal_remove(journal, transfer));
    EXPECT_EQ(a->balance, 0);
    EXPECT_EQ(b->balance, 0);
    EXPECT_EQ(journal.size(), 0u);
}

// One account on both sides must get 0 and -5000, not just the first amount.
TEST_F(JournalTest, BothSidesOnOneAccountBothApply) {
    Account* a = account(u"A");
    journal_add_securities_record(journal, {.date = make_date(2003, 1, 1),
                                            .account = a,
                                            .other_account = a,
                                            .amount = 0,
                                            .other_amount = -5000,
                                            .kind = 1});
    EXPECT_EQ(a->balance, -5000);
}

TEST_F(JournalTest, ChangingARecordMovesItsContributionBetweenAccounts) {
    Account* a = account(u"A");
    Account* b = account(u"B");
    Transaction* record = entry(make_date(2003, 1, 1), a, 40);
    const uint32_t id = record->id;
    // Takes the 40 off A again and puts 25 on B, while the record itself stays the same object
    // with the same id.
    journal_change_entry(journal, *record,
                         {.date = make_date(2003, 1, 2), .account = b, .amount = 25, .kind = 2});
    EXPECT_EQ(a->balance, 0);
    EXPECT_EQ(b->balance, 25);
    EXPECT_EQ(record->id, id);
    EXPECT_EQ(record->kind, 2);
}

// The record starts in book 1, the default of SecuritiesValues, and a household change has to move
// it to book 0 and clear what only securities use.
TEST_F(JournalTest, TheHouseholdChangeClearsTheSecuritiesFields) {
    Account* a = account(u"A");
    Transaction* record = journal_add_securities_record(journal, {.date = make_date(2003, 1, 1),
                                                                  .account = a,
                                                                  .code = u"600000",
                                                                  .price = 10,
                                                                  .quantity = 100,
                                                                  .kind = 1});
    EXPECT_EQ(record->book, 1);
    journal_change_entry(journal, *record,
                         {.date = make_date(2003, 1, 1), .account = a, .amount = 1, .kind = 1});
    EXPECT_EQ(record->book, 0);
    EXPECT_TRUE(record->code.empty());
    EXPECT_EQ(record->price, 0);
    EXPECT_EQ(record->quantity, 0);
}

TEST_F(JournalTest, TakesOnlyTheMeaningfulPartsOfTheDate) {
    Date date = make_date_time(2003, 5, 1, 9, 30, 15);
    // Not zero, so that the 0 expected below shows that filling the record cleared it.
    date.milliseconds = 500;
    const Transaction* record = entry(date);
    EXPECT_EQ(record->date.day_of_week, 0);
    EXPECT_EQ(record->date.milliseconds, 0);
    EXPECT_EQ(record->date.minute, 30);
}

TEST_F(JournalTest, RecomputingSkipsBonusSharesOutsideTheHouseholdBook) {
    Account* a = account(u"A");
    entry(make_date(2003, 1, 1), a, 100);
    // Adding this record puts its 7 on the balance whatever its kind; only a recomputation leaves
    // kind 5 out.
    journal_add_securities_record(
        journal, {.date = make_date(2003, 1, 2), .account = a, .amount = 7, .kind = 5});
    a->balance = 12345;  // whatever it was
    recompute_balances(accounts, journal, ActiveBook::securities);
    EXPECT_EQ(a->balance, 100);
    // The main screen leaves the 7 out just as the securities book does; only the household book
    // gives 100 + 7 = 107.
    recompute_balances(accounts, journal, ActiveBook::main_screen);
    EXPECT_EQ(a->balance, 100);
    recompute_balances(accounts, journal, ActiveBook::household);
    EXPECT_EQ(a->balance, 107);
}

TEST_F(JournalTest, FindsRecordsByIdButNeverIdZero) {
    Transaction* first = entry(make_date(2003, 1, 1));
    Transaction* second = entry(make_date(2002, 1, 1));
    EXPECT_EQ(journal.find(first->id), first);
    EXPECT_EQ(journal.find(second->id), second);
    EXPECT_EQ(journal.find(0), nullptr);
    EXPECT_EQ(journal.find(99), nullptr);
}

// Both records keep the loaded id 5. The second lands before the first because 2003 is earlier, so
// the index has to forget the first record it knew and find walks the journal again. After the
// removal one record with the id remains, and find must walk once more to reach the one from 2004.
TEST_F(JournalTest, DuplicateLoadedIdsFindTheFirstInJournalOrder) {
    Transaction later;
    later.id = 5;
    later.date = make_date(2004, 1, 1);
    journal.insert_loaded(later);
    Transaction earlier = later;
    earlier.date = make_date(2003, 1, 1);
    Transaction* first = journal.insert_loaded(earlier);
    EXPECT_EQ(journal.find(5), first);
    journal.remove(first);
    EXPECT_EQ(journal.find(5)->date.year, 2004);
}

TEST_F(JournalTest, RefusesTheRecordAfter65535) {
    // These entries name no account, so filling the journal leaves every balance alone and the
    // check on A concerns the refused 50 only.
    for (size_t i = 0; i < kMaxRecords; ++i) ASSERT_NE(entry(make_date(2003, 1, 1)), nullptr);
    Account* a = account(u"A");
    EXPECT_EQ(entry(make_date(2003, 1, 1), a, 50), nullptr);
    EXPECT_EQ(a->balance, 0) << "a refused record moves no money";
    EXPECT_EQ(journal.size(), kMaxRecords);
}

}  // namespace
}  // namespace pw
