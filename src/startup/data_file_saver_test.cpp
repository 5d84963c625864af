#include "startup/data_file_saver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "accounts/accounts.h"
#include "memos/memo_list.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace pw::testing;

size_t backup_count(const DevicePaths& paths) {
    if (!std::filesystem::exists(paths.backups)) return 0;
    return std::distance(std::filesystem::directory_iterator(paths.backups),
                         std::filesystem::directory_iterator());
}

class DataFileSaverTest : public ::testing::Test {
  protected:
    StartupReport start() {
        store = std::make_unique<Store>();
        return run_startup_sequence(*store, paths);
    }

    // A first run saves; a second starts with a file where the backups folder should be and
    // makes a change. Returns the file as the second run loaded it.
    std::vector<uint8_t> second_run_without_room_for_backups() {
        DataFileSaver first_run(paths, start());
        EXPECT_TRUE(first_run.save(*store, SaveCause::exit).saved);
        std::vector<uint8_t> as_loaded = read_bytes(paths.data_file);
        second_run.emplace(paths, start());
        write_bytes(paths.backups, std::string("a file where the folder should be"));
        add_account(store->accounts, {.name = u"银行", .kind = 2});
        return as_loaded;
    }

    TempFolder root;
    DevicePaths paths = device_paths(root.path());
    std::unique_ptr<Store> store;
    std::optional<DataFileSaver> second_run;
};

TEST_F(DataFileSaverTest, TheFileAsLoadedIsBackedUpOnceBeforeTheRunsFirstChange) {
    DataFileSaver first_run(paths, start());
    add_account(store->accounts, {.name = u"银行", .kind = 2});
    ASSERT_TRUE(first_run.save(*store, SaveCause::change).saved);
    EXPECT_EQ(backup_count(paths), 0u) << "a first start has nothing to back up";

    DataFileSaver idle_run(paths, start());
    ASSERT_TRUE(idle_run.save(*store, SaveCause::exit).saved);
    EXPECT_EQ(backup_count(paths), 0u) << "a run that changed nothing keeps no backup";

    const std::vector<uint8_t> as_loaded = read_bytes(paths.data_file);
    DataFileSaver third_run(paths, start());
    add_account(store->accounts, {.name = u"信用卡", .kind = 3});
    ASSERT_TRUE(third_run.save(*store, SaveCause::change).saved);
    add_account(store->accounts, {.name = u"工资卡", .kind = 2});
    ASSERT_TRUE(third_run.save(*store, SaveCause::change).saved);
    ASSERT_TRUE(third_run.save(*store, SaveCause::exit).saved);
    ASSERT_EQ(backup_count(paths), 1u) << "one backup a run";
    const auto backup = std::filesystem::directory_iterator(paths.backups)->path();
    EXPECT_EQ(read_bytes(backup), as_loaded);
    Store restored;
    ASSERT_EQ(load_data_file(restored, backup).outcome, LoadOutcome::loaded);
    EXPECT_EQ(restored.accounts.size(), 2u);
}

// Without a backup the change still reaches the disk (refusing it would keep the user from
// quitting too); the save says why, once, and the run tries no more backups.
TEST_F(DataFileSaverTest, ASaveWhoseBackupFailsGoesAheadAndSaysWhyOnce) {
    const std::vector<uint8_t> as_loaded = second_run_without_room_for_backups();
    const SaveResult first = second_run->save(*store, SaveCause::change);
    EXPECT_TRUE(first.saved) << first.error;
    EXPECT_EQ(first.missing_backup.system_error, ENOTDIR);
    EXPECT_NE(first.missing_backup.detail.find(paths.backups.string()), std::string::npos);
    EXPECT_NE(read_bytes(paths.data_file), as_loaded) << "the change is on disk";
    EXPECT_FALSE(second_run->has_unsaved_changes());

    add_account(store->accounts, {.name = u"信用卡", .kind = 3});
    const SaveResult second = second_run->save(*store, SaveCause::change);
    EXPECT_TRUE(second.saved);
    EXPECT_FALSE(second.missing_backup) << "said once";
}

// The change's own save failed after its backup was made: the exit save makes no second one.
TEST_F(DataFileSaverTest, AChangeWhoseSaveFailedIsBackedUpOnce) {
    DataFileSaver first_run(paths, start());
    ASSERT_TRUE(first_run.save(*store, SaveCause::exit).saved);
    const std::vector<uint8_t> as_loaded = read_bytes(paths.data_file);
    bool disk_full = true;
    FileCalls calls = system_file_calls();
    calls.write = [&disk_full](int descriptor, const void* data, size_t size) -> ssize_t {
        if (!disk_full) return ::write(descriptor, data, size);
        errno = ENOSPC;
        return -1;
    };
    DataFileSaver second(paths, start(), calls);
    add_account(store->accounts, {.name = u"银行", .kind = 2});
    EXPECT_FALSE(second.save(*store, SaveCause::change).saved);
    EXPECT_TRUE(second.has_unsaved_changes());
    EXPECT_EQ(read_bytes(paths.data_file), as_loaded);

    disk_full = false;
    ASSERT_TRUE(second.save(*store, SaveCause::exit).saved);
    EXPECT_FALSE(second.has_unsaved_changes());
    ASSERT_EQ(backup_count(paths), 1u);
    EXPECT_EQ(read_bytes(std::filesystem::directory_iterator(paths.backups)->path()), as_loaded);
}

// Defaults replace what a file without accounts held (its categories, currencies, memos).
TEST_F(DataFileSaverTest, DefaultsOverALoadedFileAreBackedUpAtTheFirstSave) {
    Store without_accounts;
    add_memo(without_accounts.memos, {.start_date = make_date(2003, 1, 1), .text = u"交房租"});
    ASSERT_TRUE(save_data_file(without_accounts, paths.data_file).saved);
    const std::vector<uint8_t> as_loaded = read_bytes(paths.data_file);
    const StartupReport report = start();
    ASSERT_TRUE(report.built_defaults);
    DataFileSaver saver(paths, report);
    ASSERT_TRUE(saver.save(*store, SaveCause::exit).saved);
    ASSERT_EQ(backup_count(paths), 1u);
    EXPECT_EQ(read_bytes(std::filesystem::directory_iterator(paths.backups)->path()), as_loaded);
}

}  // namespace
}  // namespace pw
