/*
 * Exercises the backing up of a data file and the keeping of a damaged one on real files in a
 * temporary folder. A typical test writes a data file, calls the code with a fixed moment so that
 * the backup's name is known beforehand, then reads the folder back for names, bytes or
 * permissions. Success is checked as an empty `detail`, so a failing call prints its reason.
 * Modification times matter as much as names here, since pruning sorts by them first; tests that
 * depend on age set them explicitly.
 */
#include "store/file_keeping.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <set>

#include "common/text_encoding.h"
#include "store/data_file.h"
#include "store/password.h"
#include "testing/data_file_builder.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace pw::testing;

// A set makes the comparison independent of the order in which the folder is listed. The iterator
// throws when the folder is missing, which fails the test.
std::set<std::string> names_in(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string text_of(const std::filesystem::path& path) {
    const std::vector<uint8_t> bytes = read_bytes(path);
    return {bytes.begin(), bytes.end()};
}

class FileKeepingTest : public ::testing::Test {
  protected:
    // Must stay above `paths`: members are initialised in the order of declaration, and `paths` is
    // built from this folder.
    TempFolder root;
    DevicePaths paths = device_paths(root.path());
};

TEST_F(FileKeepingTest, ABackupIsTheFileAsItStandsNamedAfterTheMoment) {
    // Nine bytes are too short for the 208-byte header, so no password field is found and the file
    // is copied unchanged.
    write_bytes(paths.data_file, std::string("version 1"));
    ASSERT_EQ(back_up_data_file(paths, make_date_time(2026, 3, 4, 5, 6, 7)).detail, "");
    EXPECT_EQ(read_bytes(paths.backups / "PWELL-20260304-050607.DAT"), read_bytes(paths.data_file));
}

TEST_F(FileKeepingTest, TwoBackupsInOneSecondAreBothKept) {
    const Date now = make_date_time(2026, 3, 4, 5, 6, 7);
    write_bytes(paths.data_file, std::string("version 1"));
    ASSERT_EQ(back_up_data_file(paths, now).detail, "");
    std::filesystem::remove(paths.data_file);  // replaced, as a save replaces it
    write_bytes(paths.data_file, std::string("version 2"));
    // The first backup has no suffix and counts as number 1, so the same stamp now gets "-2"
    // instead of overwriting it.
    ASSERT_EQ(back_up_data_file(paths, now).detail, "");
    EXPECT_EQ(text_of(paths.backups / "PWELL-20260304-050607.DAT"), "version 1");
    EXPECT_EQ(text_of(paths.backups / "PWELL-20260304-050607-2.DAT"), "version 2");
}

TEST_F(FileKeepingTest, ManyBackupsInOneSecondKeepTheNewest) {
    const Date now = make_date_time(2026, 3, 4, 5, 6, 7);
    // The names run from no suffix through "-2" to "-12". Calls 11 and 12 each find ten other
    // backups and remove one, first version 1, then version 2, leaving 3 to 12. Suffixes compare
    // as numbers, so "-10" counts as newer than "-9" even when the times are equal.
    for (int version = 1; version <= 12; ++version) {
        std::filesystem::remove(paths.data_file);
        write_bytes(paths.data_file, "version " + std::to_string(version));
        ASSERT_EQ(back_up_data_file(paths, now).detail, "");
    }
    std::set<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(paths.backups))
        kept.insert(text_of(entry.path()));
    // Equal contents would collapse in the set, so this size also proves that the ten backups hold
    // ten different versions.
    EXPECT_EQ(kept.size(), kBackupsKept);
    EXPECT_TRUE(kept.count("version 12")) << "the newest stays";
    EXPECT_FALSE(kept.count("version 2")) << "the oldest go";
}

// Backups of one data file are all as old as it: the names order them, but the one just made
// always stays.
TEST_F(FileKeepingTest, OnlyTheNewestTenBackupsStayAndOtherFilesAreLeftAlone) {
    std::filesystem::create_directories(paths.backups);
    // Each of these names fails a different check of the backup pattern: no "PWELL-" prefix, a
    // stamp shorter than 15 characters, and a suffix that is not a number.
    write_bytes(paths.backups / "notes.txt", std::string("mine"));
    write_bytes(paths.backups / "PWELL-old.DAT", std::string("not a backup name"));
    write_bytes(paths.backups / "PWELL-20200101-000000-x.DAT", std::string("nor this"));
    write_bytes(paths.data_file, std::string("data"));
    // Out of order on purpose, and two within one second at the end of the year.
    const Date moments[] = {
        make_date_time(2026, 5, 1, 9, 0, 0),      make_date_time(2025, 1, 1, 0, 0, 0),
        make_date_time(2026, 12, 31, 23, 59, 59), make_date_time(2026, 12, 31, 23, 59, 59),
        make_date_time(2026, 2, 1, 0, 0, 0),      make_date_time(2026, 3, 1, 0, 0, 0),
        make_date_time(2026, 4, 1, 0, 0, 0),      make_date_time(2026, 6, 1, 0, 0, 0),
        make_date_time(2026, 7, 1, 0, 0, 0),      make_date_time(2026, 8, 1, 0, 0, 0),
        make_date_time(2026, 9, 1, 0, 0, 0),      make_date_time(2025, 6, 1, 0, 0, 0),
    };
    // The first ten calls remove nothing. The eleventh (2026-09-01) drops 2025-01-01, the lowest
    // name. The twelfth (2025-06-01) would itself sort first, but the backup just made is left out
    // of the sorting, so 2026-02-01 goes instead.
    for (const Date& moment : moments) ASSERT_EQ(back_up_data_file(paths, moment).detail, "");
    EXPECT_EQ(names_in(paths.backups),
              (std::set<std::string>{"notes.txt", "PWELL-old.DAT", "PWELL-20200101-000000-x.DAT",
                                     "PWELL-20250601-000000.DAT", "PWELL-20260301-000000.DAT",
                                     "PWELL-20260401-000000.DAT", "PWELL-20260501-090000.DAT",
                                     "PWELL-20260601-000000.DAT", "PWELL-20260701-000000.DAT",
                                     "PWELL-20260801-000000.DAT", "PWELL-20260901-000000.DAT",
                                     "PWELL-20261231-235959.DAT", "PWELL-20261231-235959-2.DAT"}));
}

// Ten backups named by a clock set years ahead do not push out the backups made since: backups go
// by when their data were saved, and the one just made always stays.
TEST_F(FileKeepingTest, BackupsWithFutureNamesGoFirstWhenTheyAreOlder) {
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::create_directories(paths.backups);
    for (int i = 0; i < 10; ++i) {
        const auto future = paths.backups / ("PWELL-20991231-00000" + std::to_string(i) + ".DAT");
        write_bytes(future, std::string("from a wrong clock"));
        // Set after writing, because writing stamps the file with the current time. The ages run
        // from 40 days for i = 0 down to 31 for i = 9, all older than the data files below, which
        // are 3, 2 and 1 days old.
        std::filesystem::last_write_time(future, now - std::chrono::hours(24 * (40 - i)));
    }
    for (int day = 1; day <= 3; ++day) {
        std::filesystem::remove(paths.data_file);
        write_bytes(paths.data_file, "version " + std::to_string(day));
        std::filesystem::last_write_time(paths.data_file, now - std::chrono::hours(24 * (4 - day)));
        // Each call finds ten others and removes the oldest, so 2099 names 0, 1 and 2 go in turn.
        // Sorted by name alone, the second call would have removed the backup of 1 December
        // instead.
        ASSERT_EQ(back_up_data_file(paths, make_date_time(2026, 12, day, 9, 0, 0)).detail, "");
    }
    const std::set<std::string> names = names_in(paths.backups);
    EXPECT_EQ(names.size(), kBackupsKept);
    for (const char* made :
         {"PWELL-20261201-090000.DAT", "PWELL-20261202-090000.DAT", "PWELL-20261203-090000.DAT"})
        EXPECT_TRUE(names.count(made)) << made;
    for (const char* oldest :
         {"PWELL-20991231-000000.DAT", "PWELL-20991231-000001.DAT", "PWELL-20991231-000002.DAT"})
        EXPECT_FALSE(names.count(oldest)) << oldest;
}

// An old file's plain start-up password is not copied into its backup: the verifier of the same
// password stands in its field, and every other byte is the file's.
TEST_F(FileKeepingTest, ABackupOfAnOldFileHoldsTheVerifierOfItsPlainPassword) {
    DataFileFixture old_file;
    // With its length: GCC 12 takes the copy of a bare literal here for an overread.
    old_file.password_check.assign(u"1234", 4);
    const Bytes bytes = build_data_file(old_file);
    write_bytes(paths.data_file, bytes);
    ASSERT_EQ(back_up_data_file(paths, make_date_time(2026, 3, 4, 5, 6, 7)).detail, "");
    const Bytes backup = read_bytes(paths.backups / "PWELL-20260304-050607.DAT");
    // Stops here on a size mismatch, since the steps below reach into both buffers at fixed
    // offsets.
    ASSERT_EQ(backup.size(), bytes.size());
    // Offset 70 and 25 units are the header's password field, `kPasswordCheckOffset` and
    // `kPasswordCheckUnits`.
    const std::u16string check = text_at(backup, 70, 25);
    EXPECT_TRUE(is_password_verifier(check)) << to_utf8(check);
    // Loading the backup shows that it is still a complete data file, and that the user's old
    // password opens it.
    Store restored;
    ASSERT_EQ(load_data_file(restored, paths.backups / "PWELL-20260304-050607.DAT").outcome,
              LoadOutcome::loaded);
    EXPECT_TRUE(verify_password(restored, u"1234"));
    EXPECT_FALSE(verify_password(restored, u"4321"));
    Bytes expected = bytes;
    // The field is 25 units of 2 bytes, so bytes 70 to 119; the table descriptors start at 120.
    // Taking the backup's own field into the expected bytes leaves the comparison to judge
    // everything else.
    std::copy(backup.begin() + 70, backup.begin() + 70 + 50, expected.begin() + 70);
    EXPECT_EQ(backup, expected) << "only the password field differs";
}

// Backups and kept copies are money records: the user's alone, like the data file.
TEST_F(FileKeepingTest, BackupsAndKeptCopiesAreTheUsersAlone) {
    write_bytes(paths.data_file, std::string("data"));
    // Both modes start out open to others, so the checks below cannot pass merely through the
    // defaults of the system. The folder exists already, which shows that its permissions are
    // tightened even when it is not newly created.
    std::filesystem::permissions(paths.data_file, std::filesystem::perms(0644));
    std::filesystem::create_directories(paths.backups);
    std::filesystem::permissions(paths.backups, std::filesystem::perms(0755));
    ASSERT_EQ(back_up_data_file(paths, make_date(2026, 1, 1)).detail, "");
    ASSERT_EQ(keep_damaged_file(paths).detail, "");
    const auto mode = [](const std::filesystem::path& path) {
        // The mask keeps the nine read, write and execute bits, so a set-group-ID bit inherited
        // from a parent folder does not disturb the comparison.
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(mode(paths.backups), std::filesystem::perms(0700));
    EXPECT_EQ(mode(paths.backups / "PWELL-20260101-000000.DAT"), std::filesystem::perms(0600));
    EXPECT_EQ(mode(paths.damaged_copy), std::filesystem::perms(0600));
    EXPECT_EQ(mode(paths.data_file), std::filesystem::perms(0644))
        << "the data file is left as it is";
}

TEST_F(FileKeepingTest, NoDataFileMeansNoBackup) {
    EXPECT_EQ(back_up_data_file(paths, make_date(2026, 1, 1)).detail, "");
    // The call returns before it makes the backup folder, so having nothing to back up leaves no
    // empty folder behind.
    EXPECT_FALSE(std::filesystem::exists(paths.backups));
}

TEST_F(FileKeepingTest, ABackupThatCannotBeWrittenSaysWhy) {
    write_bytes(paths.data_file, std::string("data"));
    // A regular file at this path makes creating the folder fail, and the call returns that
    // problem before copying anything.
    write_bytes(paths.backups, std::string("a file where the folder should be"));
    const FileProblem problem = back_up_data_file(paths, make_date(2026, 1, 1));
    EXPECT_NE(problem.detail.find(paths.backups.string()), std::string::npos) << problem.detail;
    // The error code of the filesystem call is passed on unchanged beside the message, so callers
    // can tell causes apart without reading the text.
    EXPECT_EQ(problem.system_error, ENOTDIR);
}

}  // namespace
}  // namespace pw
