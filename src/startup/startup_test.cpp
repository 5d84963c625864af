/*
 * Runs the start sequence on data and price files written into a temporary folder, then checks the
 * store, the report and what is left on disk. The cases follow the outcomes of the load: missing,
 * loaded, loaded without accounts, damaged and foreign, the last two both with and without room
 * for the copy kept aside. Several cases save and start again with a fresh Store, because what a
 * later start finds depends only on the files the earlier one left.
 */
#include "startup/startup.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "common/text_encoding.h"
#include "prices/closing_prices.h"
#include "startup/data_file_saver.h"
#include "store/password.h"
#include "testing/data_file_builder.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace pw::testing;

class StartupTest : public ::testing::Test {
  protected:
    // Takes UTF-16 lines and writes them in GBK, the encoding the import is given in these tests.
    void write_price_file(const std::u16string& lines) {
        write_bytes(paths.price_file, to_gbk(lines));
    }

    // Starts on `file` while a folder stands where its copy would be kept.
    StartupReport start_where_nothing_can_be_kept_aside(const Bytes& file) {
        write_bytes(paths.data_file, file);
        write_price_file(u"");
        // The folder gets a child so that it is not empty: a plain remove could not clear the way
        // for the copy either.
        std::filesystem::create_directories(paths.damaged_copy / "occupied");
        const StartupReport report = run_startup_sequence(store, paths);
        EXPECT_FALSE(report.unloaded_file_kept);
        // Messages of the price file go to a list of their own, so this one message is about the
        // data file.
        EXPECT_EQ(report.messages.size(), 1u);
        return report;
    }

    // Declared before `paths`, which is built from it: members are initialised in the order of
    // their declaration.
    TempFolder root;
    DevicePaths paths = device_paths(root.path());
    Store store;
};

TEST_F(StartupTest, AFirstStartBuildsExactlyTheDefaults) {
    write_price_file(u"600000,示例股份,10.25\r\n000001,深发展,8.5\r\n");
    const StartupReport report = run_startup_sequence(store, paths);
    EXPECT_EQ(report.load.outcome, LoadOutcome::missing);
    EXPECT_TRUE(report.built_defaults);
    EXPECT_TRUE(report.messages.empty());
    EXPECT_EQ(store.currencies.size(), 13u);
    EXPECT_EQ(store.categories.size(), 24u);
    EXPECT_EQ(store.fee_schedules.records.size(), 10u);
    ASSERT_EQ(store.accounts.size(), 1u);
    const Account& cash = store.accounts.front();
    EXPECT_EQ(cash.name, u"现金1");
    // The number itself rather than AccountKind::cash, so renumbering the enum fails here.
    EXPECT_EQ(cash.kind, 1);
    EXPECT_EQ(cash.id, 1u);
    EXPECT_TRUE(cash.kind_text.empty() && cash.bank.empty() && cash.phone.empty() &&
                cash.password_memo.empty());
    EXPECT_EQ(cash.balance, 0.0);
    EXPECT_EQ(store.journal.size(), 0u);
    EXPECT_EQ(store.memos.size(), 0u);
    // Building the defaults empties the prices, so the import has to follow it: the other way
    // round this would be 0.
    EXPECT_EQ(store.closing_prices.size(), 2u)
        << "imported once more after the defaults, not twice";
    // Compares addresses: the current account points into store.accounts and is no copy, so it
    // must be set after the defaults have refilled the list.
    EXPECT_EQ(store.current_account, &cash);
    EXPECT_FALSE(std::filesystem::exists(paths.damaged_copy));
}

// Without a start-up price file nothing is wrong: no message, and the stored prices stay.
TEST_F(StartupTest, WithoutAPriceFileTheStoredPricesStayAndNothingIsSaid) {
    EXPECT_EQ(run_startup_sequence(store, paths).price_file_messages, std::vector<UserMessage>{});
    add_closing_price(store.closing_prices, u"600519", u"贵州茅台", 1999.99);
    // The first start gave the store its default account. Saved without one, the file would get
    // the defaults at the next start, and they would drop the price checked below.
    ASSERT_TRUE(save_data_file(store, paths.data_file).saved);
    Store again;
    EXPECT_EQ(run_startup_sequence(again, paths).price_file_messages, std::vector<UserMessage>{});
    ASSERT_EQ(again.closing_prices.size(), 1u);
    EXPECT_EQ(again.closing_prices.begin()->price, 1999.99);
}

// The start-up file updates the codes it lists and adds new ones; the others keep their prices.
TEST_F(StartupTest, TheStartUpPriceFileUpdatesAndExtendsTheStoredPrices) {
    DataFileFixture f;
    // 600000 is in both the data file and the price file, with different prices; 999999 is only
    // here and 600519 only in the price file. Together they cover an update, an untouched price
    // and a new one.
    f.tables[2] = {closing_price_record(u"999999", u"旧", 1.0),
                   closing_price_record(u"600000", u"示例股份", 9.0)};
    f.tables[4] = {account_record({.id = 4, .name = u"工资卡", .kind = 2}),
                   account_record({.id = 6, .name = u"现金", .kind = 1})};
    write_bytes(paths.data_file, build_data_file(f));
    write_price_file(u"600000,示例股份,10.25\r\n600519,贵州茅台,1500.00\r\n");
    const StartupReport report = run_startup_sequence(store, paths);
    EXPECT_EQ(report.load.outcome, LoadOutcome::loaded);
    EXPECT_FALSE(report.built_defaults);
    // The fixture has no currencies, so any found here could come only from the defaults.
    EXPECT_EQ(store.currencies.size(), 0u) << "no defaults over a loaded file";
    std::vector<std::pair<std::u16string, double>> prices;
    for (const ClosingPrice& price : store.closing_prices)
        prices.emplace_back(price.code, price.price);
    // The order counts too: 600000 goes from 9.0 to 10.25 in its place, and the new code comes
    // last.
    EXPECT_EQ(prices, (std::vector<std::pair<std::u16string, double>>{
                          {u"999999", 1.0}, {u"600000", 10.25}, {u"600519", 1500.0}}));
    // The first account in the file's order becomes current; the cash account after it gets no
    // preference.
    EXPECT_EQ(store.current_account->name, u"工资卡");
}

// A start-up file of 64 GB (sparse: it costs no disk) is refused unread: every start still
// starts, says so, and keeps the stored prices.
TEST_F(StartupTest, AHugeStartUpPriceFileIsReportedAndLeftUnread) {
    run_startup_sequence(store, paths);
    add_closing_price(store.closing_prices, u"600519", u"贵州茅台", 1999.99);
    ASSERT_TRUE(save_data_file(store, paths.data_file).saved);
    // A valid line with another price for the stored code: had any of the file been imported,
    // 1999.99 would have become 1.00.
    write_price_file(u"600519,贵州茅台,1.00\r\n");
    // The shift is done in 64 bits, as 64 << 30 overflows a 32-bit int.
    std::filesystem::resize_file(paths.price_file, uint64_t{64} << 30);
    Store again;
    const StartupReport report = run_startup_sequence(again, paths);
    EXPECT_EQ(report.price_file_messages,
              (std::vector<UserMessage>{{u"读入收盘价文件失败！", u"出错", MessageIcon::error}}));
    ASSERT_EQ(again.closing_prices.size(), 1u);
    EXPECT_EQ(again.closing_prices.begin()->price, 1999.99);
}

// The file loads, yet an empty account list still brings in the defaults. They replace its
// currencies, giving 13 and not 14, but leave the password that was loaded.
TEST_F(StartupTest, AFileWithoutAccountsGetsTheDefaultsAndKeepsItsPassword) {
    DataFileFixture f;
    f.password_check = u"1234";
    f.tables[0] = {currency_record(1, u"只有一种", 2.0)};
    write_bytes(paths.data_file, build_data_file(f));
    const StartupReport report = run_startup_sequence(store, paths);
    EXPECT_TRUE(report.built_defaults);
    EXPECT_EQ(store.currencies.size(), 13u);
    EXPECT_EQ(store.accounts.front().name, u"现金1");
    EXPECT_EQ(store.password_check, u"1234");
    EXPECT_TRUE(verify_password(store, u"1234"));
}

TEST_F(StartupTest, ADamagedFileIsKeptAsideReportedAndReplacedByDefaults) {
    DataFileFixture f;
    f.password_check = u"1234";
    f.tables[4] = {account_record({.id = 1, .name = u"工资卡", .kind = 2})};
    Bytes bytes = build_data_file(f);
    // One missing byte at the end is enough for the load to call the file damaged.
    bytes.pop_back();
    write_bytes(paths.data_file, bytes);
    write_price_file(u"");
    const StartupReport report = run_startup_sequence(store, paths);
    EXPECT_EQ(report.load.outcome, LoadOutcome::damaged);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].text,
              u"数据文件已损坏，无法读入！程序改用默认数据。原文件已另存为PWELL.DAT.damaged。");
    EXPECT_EQ(report.messages[0].icon, MessageIcon::error);
    EXPECT_EQ(read_bytes(paths.damaged_copy), bytes);
    EXPECT_EQ(store.accounts.front().name, u"现金1");
    // Unlike a sound file without accounts, which keeps its password, a damaged one passes on
    // nothing, though "1234" stands in its bytes.
    EXPECT_FALSE(has_password(store)) << "nothing of a damaged file is trusted";

    ASSERT_TRUE(save_data_file(store, paths.data_file).saved);
    EXPECT_EQ(read_bytes(paths.damaged_copy), bytes) << "the save leaves the kept copy alone";
}

// Kept aside by one run (say `pursewell-data init`), the damaged file is told by every later start
// until the user has been told.
TEST_F(StartupTest, ADamagedFileKeptAsideIsToldUntilTheUserHasBeenTold) {
    Bytes bytes = build_data_file({});
    bytes.pop_back();
    write_bytes(paths.data_file, bytes);
    const StartupReport first = run_startup_sequence(store, paths);
    // `kept_aside` holds back the message for earlier runs: this start has just written the notice
    // itself and would otherwise tell the same loss twice.
    EXPECT_TRUE(first.kept_aside);
    ASSERT_EQ(first.messages.size(), 1u) << "this start's own message, once";
    // With a sound data file in place, the later starts have only the notice file to speak from.
    ASSERT_TRUE(save_data_file(store, paths.data_file).saved);

    const std::u16string earlier = u"数据文件曾无法读入，程序已改用默认数据。原文件已另存为" +
                                   paths.damaged_copy.u16string() + u"。";
    // Two starts, because telling does not clear the notice: only `forget_damaged_notice` does.
    for (int start = 0; start < 2; ++start) {
        Store again;
        const StartupReport later = run_startup_sequence(again, paths);
        EXPECT_FALSE(later.kept_aside);
        ASSERT_EQ(later.messages.size(), 1u);
        EXPECT_EQ(later.messages[0].text, earlier);
    }
    forget_damaged_notice(paths);
    Store told;
    EXPECT_TRUE(run_startup_sequence(told, paths).messages.empty());
}

// An unattended import refuses a data file that does not load: nothing kept, built or written.
TEST_F(StartupTest, ARefusingStartLeavesADamagedFileAsItIs) {
    Bytes bytes = build_data_file({});
    bytes.pop_back();
    write_bytes(paths.data_file, bytes);
    const StartupReport report = run_startup_sequence(store, paths, UnloadedDataFile::refuse);
    EXPECT_TRUE(report.refused);
    EXPECT_FALSE(report.built_defaults);
    // The refusal returns before the defaults are built and before an account is made current, so
    // a caller must check `refused` before using the store.
    EXPECT_TRUE(store.accounts.empty());
    EXPECT_FALSE(std::filesystem::exists(paths.damaged_copy));
    EXPECT_FALSE(std::filesystem::exists(paths.damaged_notice));
    EXPECT_EQ(read_bytes(paths.data_file), bytes);
}

// Silence covers later starts too: the sequence returns before it writes the notice that they
// would read.
TEST_F(StartupTest, AForeignFileIsKeptAsideSilently) {
    write_bytes(paths.data_file, std::string("not a Pursewell file at all"));
    write_price_file(u"");
    const StartupReport report = run_startup_sequence(store, paths);
    EXPECT_EQ(report.load.outcome, LoadOutcome::foreign);
    EXPECT_TRUE(report.messages.empty());
    EXPECT_TRUE(report.built_defaults);
    EXPECT_TRUE(std::filesystem::exists(paths.damaged_copy));
}

TEST_F(StartupTest, ADamagedFileThatCannotBeKeptAsideIsNeverSavedOver) {
    Bytes bytes = build_data_file(DataFileFixture{});
    bytes.pop_back();
    const StartupReport report = start_where_nothing_can_be_kept_aside(bytes);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].text,
              u"数据文件已损坏，无法读入！程序改用默认数据。"
              u"原文件未能另存为PWELL.DAT.damaged，程序不会覆盖它。");

    // The saver is built from this start's report, which says that the file was not kept aside.
    DataFileSaver saver(paths, report, store);
    const SaveResult refused = saver.save(store, SaveCause::exit);
    EXPECT_FALSE(refused.saved);
    EXPECT_NE(refused.error.find("not saved over"), std::string::npos) << refused.error;
    EXPECT_EQ(refused.step, SaveStep::keep_unloaded);
    // The system error shows that the save tried again to keep the file aside, and was not refused
    // on the report alone.
    EXPECT_EQ(refused.system_error, EISDIR) << "a folder stands where the copy should go";
    EXPECT_EQ(read_bytes(paths.data_file), bytes);

    std::filesystem::remove_all(paths.damaged_copy);  // the user makes room
    // The same saver succeeds once the folder is gone, so the user need not restart the program to
    // save.
    ASSERT_TRUE(saver.save(store, SaveCause::exit).saved);
    EXPECT_EQ(read_bytes(paths.damaged_copy), bytes) << "kept aside before it was replaced";
    // Reads the file back with a fresh store: the damaged bytes have given way to a data file that
    // loads.
    Store saved;
    EXPECT_EQ(load_data_file(saved, paths.data_file).outcome, LoadOutcome::loaded);
}

// A foreign file passes in silence only once its copy exists. Without the copy the user is told,
// as later saves depend on it.
TEST_F(StartupTest, AForeignFileThatCannotBeKeptAsideIsReported) {
    const std::string foreign = "not a Pursewell file at all";
    const StartupReport report =
        start_where_nothing_can_be_kept_aside(Bytes(foreign.begin(), foreign.end()));
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].text,
              u"数据文件不是本程序的数据文件！程序改用默认数据。"
              u"原文件未能另存为PWELL.DAT.damaged，程序不会覆盖它。");
}

TEST_F(StartupTest, ATemporaryFileLeftByACrashedSaveIsRemoved) {
    std::filesystem::path stray = paths.data_file;
    // `+=` appends to the file name, giving PWELL.DAT.new beside the data file; `/=` would name a
    // file inside it.
    stray += ".new";
    write_bytes(stray, std::string(4096, 'x'));
    run_startup_sequence(store, paths);
    EXPECT_FALSE(std::filesystem::exists(stray));
}

// The two price files share a name and differ only by folder: the download lies in the root, the
// start-up file in My Documents. The notice is the copy's name with ".untold" added.
TEST(DevicePaths, MapTheHandheldFoldersUnderTheRoot) {
    const DevicePaths paths = device_paths("/data");
    EXPECT_EQ(paths.data_file, "/data/My Documents/PWELL.DAT");
    EXPECT_EQ(paths.price_file, "/data/My Documents/Price.txt");
    EXPECT_EQ(paths.download_file, "/data/Price.txt");
    EXPECT_EQ(paths.damaged_copy, "/data/My Documents/PWELL.DAT.damaged");
    EXPECT_EQ(paths.damaged_notice, "/data/My Documents/PWELL.DAT.damaged.untold");
    EXPECT_EQ(paths.backups, "/data/My Documents/backups");
}

}  // namespace
}  // namespace pw
