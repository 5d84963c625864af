#include "store/file_keeping.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace pw::testing;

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
    TempFolder root;
    DevicePaths paths = device_paths(root.path());
};

TEST_F(FileKeepingTest, ABackupIsTheFileAsItStandsNamedAfterTheMoment) {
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
    ASSERT_EQ(back_up_data_file(paths, now).detail, "");
    EXPECT_EQ(text_of(paths.backups / "PWELL-20260304-050607.DAT"), "version 1");
    EXPECT_EQ(text_of(paths.backups / "PWELL-20260304-050607-2.DAT"), "version 2");
}

TEST_F(FileKeepingTest, ManyBackupsInOneSecondKeepTheNewest) {
    const Date now = make_date_time(2026, 3, 4, 5, 6, 7);
    for (int version = 1; version <= 12; ++version) {
        std::filesystem::remove(paths.data_file);
        write_bytes(paths.data_file, "version " + std::to_string(version));
        ASSERT_EQ(back_up_data_file(paths, now).detail, "");
    }
    std::set<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(paths.backups))
        kept.insert(text_of(entry.path()));
    EXPECT_EQ(kept.size(), kBackupsKept);
    EXPECT_TRUE(kept.count("version 12")) << "the newest stays";
    EXPECT_FALSE(kept.count("version 2")) << "the oldest go";
}

TEST_F(FileKeepingTest, OnlyTheNewestTenBackupsStayAndOtherFilesAreLeftAlone) {
    std::filesystem::create_directories(paths.backups);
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
    for (const Date& moment : moments) ASSERT_EQ(back_up_data_file(paths, moment).detail, "");
    EXPECT_EQ(names_in(paths.backups),
              (std::set<std::string>{"notes.txt", "PWELL-old.DAT", "PWELL-20200101-000000-x.DAT",
                                     "PWELL-20260201-000000.DAT", "PWELL-20260301-000000.DAT",
                                     "PWELL-20260401-000000.DAT", "PWELL-20260501-090000.DAT",
                                     "PWELL-20260601-000000.DAT", "PWELL-20260701-000000.DAT",
                                     "PWELL-20260801-000000.DAT", "PWELL-20260901-000000.DAT",
                                     "PWELL-20261231-235959.DAT", "PWELL-20261231-235959-2.DAT"}));
}

TEST_F(FileKeepingTest, NoDataFileMeansNoBackup) {
    EXPECT_EQ(back_up_data_file(paths, make_date(2026, 1, 1)).detail, "");
    EXPECT_FALSE(std::filesystem::exists(paths.backups));
}

TEST_F(FileKeepingTest, ABackupThatCannotBeWrittenSaysWhy) {
    write_bytes(paths.data_file, std::string("data"));
    write_bytes(paths.backups, std::string("a file where the folder should be"));
    const FileProblem problem = back_up_data_file(paths, make_date(2026, 1, 1));
    EXPECT_NE(problem.detail.find(paths.backups.string()), std::string::npos) << problem.detail;
    EXPECT_EQ(problem.system_error, ENOTDIR);
}

}  // namespace
}  // namespace pw
