#include "startup/undo_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "accounts/accounts.h"
#include "household/categories.h"
#include "store/data_file.h"
#include "store/journal_operations.h"
#include "store/password.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

// A book saved after each of its changes, as the program saves it: the files on disk in turn.
class UndoHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        create_default_categories(store.categories);
        cash = add_account(store.accounts, {.name = u"现金", .kind = 1});
        files.push_back(save());
    }
    std::vector<uint8_t> save() {
        std::vector<uint8_t> bytes = encode_data_file(store, make_date(2026, 12, 1));
        write_bytes(data_file, bytes);
        return bytes;
    }
    // An expense of `amount`, recorded in `history` before the data file is written.
    void spend(UndoHistory& history, double amount) {
        journal_add_entry(store.journal, {.date = make_date(2026, 12, 1),
                                          .account = cash,
                                          .amount = -amount,
                                          .kind = household_kind::expense});
        const std::vector<uint8_t> after = encode_data_file(store, make_date(2026, 12, 1));
        EXPECT_FALSE(history.record(files.back(), after, store));
        write_bytes(data_file, after);
        files.push_back(after);
    }

    TempFolder folder;
    std::filesystem::path data_file = folder / "PWELL.DAT";
    Store store;
    Account* cash = nullptr;
    std::vector<std::vector<uint8_t>> files;
};

// The log outlives the run: a new history on the same file finds the steps, names and all.
TEST_F(UndoHistoryTest, TheLogLastsAcrossRuns) {
    {
        UndoHistory history(data_file, files.back());
        spend(history, 12);
        spend(history, 30);
    }
    UndoHistory next(data_file, read_bytes(data_file));
    EXPECT_FALSE(next.set_aside());
    ASSERT_EQ(next.log().steps().size(), 2u);
    EXPECT_EQ(next.log().undo_name(), u"新建 支出 30.00");
    const std::optional<std::vector<uint8_t>> back = next.undo(read_bytes(data_file));
    ASSERT_TRUE(back);
    EXPECT_EQ(fingerprint_of(*back), fingerprint_of(files[1]));
    UndoHistory after_undo(data_file, files[1]);
    EXPECT_EQ(after_undo.log().done(), 1u) << "the undo is on disk";
    EXPECT_EQ(after_undo.log().redo_name(), u"新建 支出 30.00");
}

// A run ended after the log was written and before the data file: the file is one step behind
// the log, and the step is offered to be redone.
TEST_F(UndoHistoryTest, AFileOneStepBehindTheLogIsFollowed) {
    {
        UndoHistory history(data_file, files.back());
        spend(history, 12);
        spend(history, 30);
    }
    write_bytes(data_file, files[1]);
    UndoHistory next(data_file, files[1]);
    EXPECT_FALSE(next.set_aside());
    EXPECT_EQ(next.log().done(), 1u);
    EXPECT_TRUE(next.log().can_redo());
}

// A log of another file, or one that does not read, is kept aside and the history starts empty.
TEST_F(UndoHistoryTest, ALogOfAnotherFileIsSetAside) {
    {
        UndoHistory history(data_file, files.back());
        spend(history, 12);
    }
    const std::vector<uint8_t> log = read_bytes(folder / "PWELL.DAT.undo");
    Store other;
    add_account(other.accounts, {.name = u"另一本帐", .kind = 1});
    const std::vector<uint8_t> another = encode_data_file(other, make_date(2026, 12, 1));
    for (const std::vector<uint8_t>& found : {log, std::vector<uint8_t>{1, 2, 3}}) {
        write_bytes(folder / "PWELL.DAT.undo", found);
        UndoHistory next(data_file, another);
        EXPECT_TRUE(next.set_aside());
        EXPECT_FALSE(next.log().can_undo());
        EXPECT_EQ(read_bytes(folder / "PWELL.DAT.undo.old"), found);
        EXPECT_FALSE(std::filesystem::exists(folder / "PWELL.DAT.undo"));
    }
}

// A save that changed no record, only its day, is no step.
TEST_F(UndoHistoryTest, ASaveOfTheSameRecordsIsNoStep) {
    UndoHistory history(data_file, files.back());
    const std::vector<uint8_t> later = encode_data_file(store, make_date(2026, 12, 9));
    EXPECT_FALSE(history.record(files.back(), later, store));
    EXPECT_FALSE(history.log().can_undo());
}

// The first save of an old file upgrades its plain password to a verifier: no step goes back to
// it, so the password is never in the log.
TEST_F(UndoHistoryTest, AFileWithAPlainPasswordIsNeverKept) {
    UndoHistory history(data_file, files.back());
    spend(history, 12);
    store.password_check = u"8642";
    const std::vector<uint8_t> plain = encode_data_file(store, make_date(2026, 12, 1));
    write_bytes(data_file, plain);
    upgrade_plain_password(store);
    const std::vector<uint8_t> upgraded = encode_data_file(store, make_date(2026, 12, 1));
    EXPECT_FALSE(history.record(plain, upgraded, store));
    EXPECT_FALSE(history.log().can_undo()) << "nothing before the upgrade either";
    const std::vector<uint8_t> log = read_bytes(folder / "PWELL.DAT.undo");
    const std::u16string password = u"8642";
    const auto* units = reinterpret_cast<const uint8_t*>(password.data());
    EXPECT_EQ(std::search(log.begin(), log.end(), units, units + 2 * password.size()), log.end());
}

// When the log cannot be written, an undo does not happen: the log in memory stays where the
// data file is.
TEST_F(UndoHistoryTest, AnUndoThatCannotWriteItsLogDoesNotHappen) {
    FileCalls failing = system_file_calls();
    bool fail = false;
    const auto real_write = failing.write;
    failing.write = [&](int descriptor, const void* data, size_t size) -> ssize_t {
        if (fail) {
            errno = ENOSPC;
            return -1;
        }
        return real_write(descriptor, data, size);
    };
    UndoHistory history(data_file, files.back(), failing);
    spend(history, 12);
    fail = true;
    EXPECT_FALSE(history.undo(files.back()));
    EXPECT_EQ(history.log().done(), 1u);
    fail = false;
    EXPECT_TRUE(history.undo(files.back()));
}

}  // namespace
}  // namespace pw
