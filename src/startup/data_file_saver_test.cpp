#include "startup/data_file_saver.h"

#include <gtest/gtest.h>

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

TEST_F(DataFileSaverTest, ASaveWithoutItsBackupDoesNotReplaceTheFile) {
    const std::vector<uint8_t> as_loaded = second_run_without_room_for_backups();
    const SaveResult refused = second_run->save(*store, SaveCause::change);
    EXPECT_FALSE(refused.saved);
    EXPECT_NE(refused.error.find("backup"), std::string::npos) << refused.error;
    EXPECT_EQ(refused.step, SaveStep::back_up);
    EXPECT_EQ(refused.system_error, ENOTDIR);
    EXPECT_EQ(read_bytes(paths.data_file), as_loaded);
}

// The change's own save failed, so the exit save is the first to replace the file as loaded.
TEST_F(DataFileSaverTest, AChangeWhoseSaveFailedIsBackedUpBeforeTheExitSave) {
    const std::vector<uint8_t> as_loaded = second_run_without_room_for_backups();
    EXPECT_FALSE(second_run->save(*store, SaveCause::change).saved);
    EXPECT_TRUE(second_run->has_unsaved_changes());
    EXPECT_FALSE(second_run->save(*store, SaveCause::exit).saved);
    EXPECT_EQ(read_bytes(paths.data_file), as_loaded);

    std::filesystem::remove(paths.backups);
    ASSERT_TRUE(second_run->save(*store, SaveCause::exit).saved);
    EXPECT_FALSE(second_run->has_unsaved_changes());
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
