/*
 * Plays whole runs of the program on a temporary folder: start() loads or builds a store, a
 * DataFileSaver made from its report saves, undoes and redoes, and the tests compare the data
 * file, the backups, the store and the log. A second start() on the same folder stands for a
 * restart. Failures come from a plain file put where the backups folder belongs, or from replaced
 * system calls.
 */
#include "startup/data_file_saver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "accounts/accounts.h"
#include "memos/memo_list.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace pw::testing;

// The folder may not exist until a first backup is made, and iterating over a missing folder would
// throw; its absence counts as none.
size_t backup_count(const DevicePaths& paths) {
    if (!std::filesystem::exists(paths.backups)) return 0;
    return std::distance(std::filesystem::directory_iterator(paths.backups),
                         std::filesystem::directory_iterator());
}

// The folder lasts for the whole test while each start() replaces the store, so what one run hands
// to the next goes through the disk. A saver takes the report and store of its own start and is
// therefore built right after it.
class DataFileSaverTest : public ::testing::Test {
  protected:
    StartupReport start() {
        store = std::make_unique<Store>();
        return run_startup_sequence(*store, paths);
    }

    // A first run saves; a second starts with a file where the backups folder should be and
    // makes a change. Returns the file as the second run loaded it.
    std::vector<uint8_t> second_run_without_room_for_backups() {
        const StartupReport first_run_start = start();
        DataFileSaver first_run(paths, first_run_start, *store);
        // Writes the file that the second start loads; without it that start would have nothing to
        // back up.
        EXPECT_TRUE(first_run.save(*store, SaveCause::exit).saved);
        std::vector<uint8_t> as_loaded = read_bytes(paths.data_file);
        const StartupReport second_start = start();
        second_run.emplace(paths, second_start, *store);
        // Put there after the start and before the first save, so it is the backup that runs into
        // it.
        write_bytes(paths.backups, std::string("a file where the folder should be"));
        add_account(store->accounts, {.name = u"银行", .kind = 2});
        return as_loaded;
    }

    TempFolder root;
    // Built from root, so it has to be declared after it.
    DevicePaths paths = device_paths(root.path());
    std::unique_ptr<Store> store;
    // Empty until the helper fills it, because a saver needs a start's report to be built.
    std::optional<DataFileSaver> second_run;
};

TEST_F(DataFileSaverTest, TheFileAsLoadedIsBackedUpOnceBeforeTheRunsFirstChange) {
    const StartupReport first_run_start = start();
    DataFileSaver first_run(paths, first_run_start, *store);
    add_account(store->accounts, {.name = u"银行", .kind = 2});
    ASSERT_TRUE(first_run.save(*store, SaveCause::change).saved);
    // The first start loaded no file, so no backup is due although the save follows a change.
    EXPECT_EQ(backup_count(paths), 0u) << "a first start has nothing to back up";

    const StartupReport idle_run_start = start();
    DataFileSaver idle_run(paths, idle_run_start, *store);
    ASSERT_TRUE(idle_run.save(*store, SaveCause::exit).saved);
    EXPECT_EQ(backup_count(paths), 0u) << "a run that changed nothing keeps no backup";

    // Read before the third start, to be compared later with what that run backs up.
    const std::vector<uint8_t> as_loaded = read_bytes(paths.data_file);
    const StartupReport third_run_start = start();
    DataFileSaver third_run(paths, third_run_start, *store);
    add_account(store->accounts, {.name = u"信用卡", .kind = 3});
    ASSERT_TRUE(third_run.save(*store, SaveCause::change).saved);
    // By now the file holds the run's first change, so a backup made at this save would no longer
    // be the file as loaded.
    add_account(store->accounts, {.name = u"工资卡", .kind = 2});
    ASSERT_TRUE(third_run.save(*store, SaveCause::change).saved);
    ASSERT_TRUE(third_run.save(*store, SaveCause::exit).saved);
    ASSERT_EQ(backup_count(paths), 1u) << "one backup a run";
    const auto backup = std::filesystem::directory_iterator(paths.backups)->path();
    EXPECT_EQ(read_bytes(backup), as_loaded);
    Store restored;
    ASSERT_EQ(load_data_file(restored, backup).outcome, LoadOutcome::loaded);
    // The default account and 银行; the two cards added in the third run are not in it.
    EXPECT_EQ(restored.accounts.size(), 2u);
}

// Without a backup the change still reaches the disk (refusing it would keep the user from
// quitting too); the save says why, once, and the run tries no more backups.
TEST_F(DataFileSaverTest, ASaveWhoseBackupFailsGoesAheadAndSaysWhyOnce) {
    const std::vector<uint8_t> as_loaded = second_run_without_room_for_backups();
    const SaveResult first = second_run->save(*store, SaveCause::change);
    EXPECT_TRUE(first.saved) << first.error;
    // ENOTDIR because the backups path names a plain file, so nothing can be created under it.
    EXPECT_EQ(first.missing_backup.system_error, ENOTDIR);
    EXPECT_NE(first.missing_backup.detail.find(paths.backups.string()), std::string::npos);
    EXPECT_NE(read_bytes(paths.data_file), as_loaded) << "the change is on disk";
    EXPECT_FALSE(second_run->has_unsaved_changes());

    // Another change in the same run: the save must not report the missing backup again, as it
    // does not try to make one.
    add_account(store->accounts, {.name = u"信用卡", .kind = 3});
    const SaveResult second = second_run->save(*store, SaveCause::change);
    EXPECT_TRUE(second.saved);
    EXPECT_FALSE(second.missing_backup) << "said once";
}

// The change's own save failed after its backup was made: the exit save makes no second one.
TEST_F(DataFileSaverTest, AChangeWhoseSaveFailedIsBackedUpOnce) {
    const StartupReport first_run_start = start();
    DataFileSaver first_run(paths, first_run_start, *store);
    ASSERT_TRUE(first_run.save(*store, SaveCause::exit).saved);
    const std::vector<uint8_t> as_loaded = read_bytes(paths.data_file);
    // The lambda holds this flag by reference, so clearing it later also repairs the calls already
    // handed to the saver.
    bool disk_full = true;
    FileCalls calls = system_file_calls();
    calls.write = [&disk_full](int descriptor, const void* data, size_t size) -> ssize_t {
        if (!disk_full) return ::write(descriptor, data, size);
        // Callers read errno after a result of -1, as they do with the real call.
        errno = ENOSPC;
        return -1;
    };
    const StartupReport second_start = start();
    DataFileSaver second(paths, second_start, *store, calls);
    add_account(store->accounts, {.name = u"银行", .kind = 2});
    EXPECT_FALSE(second.save(*store, SaveCause::change).saved);
    EXPECT_TRUE(second.has_unsaved_changes());
    EXPECT_EQ(read_bytes(paths.data_file), as_loaded);

    disk_full = false;
    // This save adds no change of its own, yet it writes the store with the account in it, so
    // nothing is left unsaved.
    ASSERT_TRUE(second.save(*store, SaveCause::exit).saved);
    EXPECT_FALSE(second.has_unsaved_changes());
    // The saver tries its backup once, so the one found here was made during the failed save.
    ASSERT_EQ(backup_count(paths), 1u);
    EXPECT_EQ(read_bytes(std::filesystem::directory_iterator(paths.backups)->path()), as_loaded);
}

bool has_account(const Store& store, std::u16string_view name) {
    return std::any_of(store.accounts.begin(), store.accounts.end(),
                       [&](const Account& account) { return account.name == name; });
}

// Undo and redo go through the data file and its log: the file is the one before (after) the
// step, the store is read from it, and a later run finds where the log stood.
TEST_F(DataFileSaverTest, UndoAndRedoTakeTheDataFileBackAndForth) {
    const StartupReport run_start = start();
    DataFileSaver run(paths, run_start, *store);
    add_account(store->accounts, {.name = u"银行", .kind = 2});
    ASSERT_TRUE(run.save(*store, SaveCause::change).saved);
    const std::vector<uint8_t> with_bank = read_bytes(paths.data_file);
    add_account(store->accounts, {.name = u"信用卡", .kind = 3});
    ASSERT_TRUE(run.save(*store, SaveCause::change).saved);
    const std::vector<uint8_t> with_card = read_bytes(paths.data_file);

    // The step is named after the record it touched, as save() was given no name for it.
    EXPECT_EQ(run.undo(*store), u"新建 帐户 信用卡");
    EXPECT_FALSE(has_account(*store, u"信用卡"));
    EXPECT_TRUE(has_account(*store, u"银行"));
    // Fingerprints are compared instead of bytes, because an undo does not take the id counters
    // back. The redo below is compared byte for byte.
    EXPECT_EQ(fingerprint_of(read_bytes(paths.data_file)), fingerprint_of(with_bank));
    EXPECT_EQ(run.redo(*store), u"新建 帐户 信用卡");
    EXPECT_TRUE(has_account(*store, u"信用卡"));
    EXPECT_EQ(read_bytes(paths.data_file), with_card);
    // Leaves one step undone, so that the next run has to find the log standing between its two
    // steps.
    EXPECT_EQ(run.undo(*store), u"新建 帐户 信用卡");

    const StartupReport next_run_start = start();
    DataFileSaver next_run(paths, next_run_start, *store);
    EXPECT_FALSE(has_account(*store, u"信用卡"));
    EXPECT_EQ(next_run.history().log().redo_name(), u"新建 帐户 信用卡");
    // The new saver took no part in the earlier changes, so this step comes from the log on disk.
    EXPECT_EQ(next_run.undo(*store), u"新建 帐户 银行");
    EXPECT_FALSE(has_account(*store, u"银行"));
    EXPECT_FALSE(next_run.undo(*store)) << "the first start's own file is as far as it goes";
}

// Ten changes, a restart, ten undos: the data file holds what it held before the changes (its id
// counters aside), and there is nothing more to undo.
TEST_F(DataFileSaverTest, TenChangesAreUndoneAfterARestart) {
    {
        const StartupReport first_start = start();
        DataFileSaver first(paths, first_start, *store);
        // Saves the starting file without a change, so the ten changes have a loaded file to start
        // from.
        ASSERT_TRUE(first.save(*store, SaveCause::exit).saved);
    }
    const StartupReport second_start = start();
    const std::vector<uint8_t> before_changes = read_bytes(paths.data_file);
    {
        DataFileSaver second(paths, second_start, *store);
        for (int i = 0; i < 10; ++i) {
            // The names run from 帐户0 to 帐户9; adding i to the character 0 gives a digit only below
            // ten.
            add_account(store->accounts,
                        {.name = u"帐户" + std::u16string(1, u'0' + i), .kind = 2});
            ASSERT_TRUE(second.save(*store, SaveCause::change).saved);
        }
    }
    // The second saver is gone by now, so the undos below rely on what it left on disk.
    const StartupReport third_start = start();
    DataFileSaver third(paths, third_start, *store);
    // Undo goes from the newest change to the oldest, so 帐户9 comes first and 帐户0 last.
    for (int i = 9; i >= 0; --i)
        EXPECT_EQ(third.undo(*store), u"新建 帐户 帐户" + std::u16string(1, u'0' + i));
    EXPECT_EQ(fingerprint_of(read_bytes(paths.data_file)), fingerprint_of(before_changes));
    // Only the account that the first start built by default is left.
    EXPECT_EQ(store->accounts.size(), 1u);
    EXPECT_FALSE(third.undo(*store));
}

// An undo whose data file cannot be written changes nothing: not the file, not the store, not the
// log.
TEST_F(DataFileSaverTest, AnUndoThatCannotWriteTheDataFileChangesNothing) {
    bool disk_full = false;
    FileCalls calls = system_file_calls();
    // Copied before the field is replaced, so that the lambda can pass other paths on to the real
    // call.
    const auto real_open = calls.open;
    calls.open = [&](const char* path, int flags, mode_t mode) {
        // Only the new data file, written under this name first, cannot be opened. The log can
        // still take its step, so the undo fails after that and the step has to be put back.
        if (disk_full && std::string_view(path).ends_with("PWELL.DAT.new")) {
            errno = ENOSPC;
            return -1;
        }
        return real_open(path, flags, mode);
    };
    const StartupReport run_start = start();
    DataFileSaver run(paths, run_start, *store, calls);
    add_account(store->accounts, {.name = u"银行", .kind = 2});
    ASSERT_TRUE(run.save(*store, SaveCause::change).saved);
    const std::vector<uint8_t> with_bank = read_bytes(paths.data_file);
    disk_full = true;
    EXPECT_FALSE(run.undo(*store));
    EXPECT_TRUE(has_account(*store, u"银行"));
    EXPECT_EQ(read_bytes(paths.data_file), with_bank);
    // The one change counts as done again, so the log agrees with the file that stayed.
    EXPECT_EQ(run.history().log().done(), 1u);
    disk_full = false;
    // With room on the disk the same undo works, which shows that the failed one left the step
    // intact.
    EXPECT_EQ(run.undo(*store), u"新建 帐户 银行");
}

// Defaults replace what a file without accounts held (its categories, currencies, memos).
TEST_F(DataFileSaverTest, DefaultsOverALoadedFileAreBackedUpAtTheFirstSave) {
    Store without_accounts;
    add_memo(without_accounts.memos, {.start_date = make_date(2003, 1, 1), .text = u"交房租"});
    // Saved without a saver, so the folder holds a data file with a memo and no accounts before
    // the first start.
    ASSERT_TRUE(save_data_file(without_accounts, paths.data_file).saved);
    const std::vector<uint8_t> as_loaded = read_bytes(paths.data_file);
    const StartupReport report = start();
    ASSERT_TRUE(report.built_defaults);
    DataFileSaver saver(paths, report, *store);
    // An exit save is enough here: the file was loaded and defaults were built over it, so the
    // backup is due without a confirmed change.
    ASSERT_TRUE(saver.save(*store, SaveCause::exit).saved);
    ASSERT_EQ(backup_count(paths), 1u);
    EXPECT_EQ(read_bytes(std::filesystem::directory_iterator(paths.backups)->path()), as_loaded);
}

}  // namespace
}  // namespace pw
