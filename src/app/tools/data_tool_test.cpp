/*
 * Drives the command line tool inside the test process and checks the exit status, the text on the
 * two output streams and the files left on disk. A test typically makes its own temporary folder,
 * writes input bytes into it, calls run with the arguments, then reads the data file back.
 * Commands on a whole folder, such as init, import-prices and undo, use PWELL.DAT under its My
 * Documents, while export and check are given the data file itself. Within a test the order of
 * runs matters: a run starts from what the earlier ones saved, since nothing but the disk carries
 * over.
 */
#include "app/tools/data_tool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "common/text_encoding.h"
#include "store/data_file.h"
#include "store/device_paths.h"
#include "store/folder_lock.h"
#include "store/password.h"
#include "testing/closing_price_rows.h"
#include "testing/data_file_builder.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using testing::PriceRow;
using testing::TempFolder;

// What one call of the tool left behind. The order of the fields matters, because run fills them
// by position.
struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

// Calls the tool as a function with string streams in place of the process's own, so a test can
// compare both outputs exactly. The streams are new for each call, so no text of an earlier
// command can satisfy a later expectation.
ToolRun run(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int code = run_data_tool(arguments, out, err);
    return {code, out.str(), err.str()};
}

std::string data_file_of(const TempFolder& root) {
    return (root.path() / "My Documents" / "PWELL.DAT").string();
}

// Price-file lines as the server writes them: GBK names, CR LF.
const std::string kLine600000 = "600000,\xCA\xBE\xC0\xFD\xB9\xC9\xB7\xDD,10.25\r\n";  // 示例股份
// The comma after the last byte also ends the hex escape. A name followed directly by a digit or a
// letter from A to F would have that character taken into the escape.
const std::string kLine1000002 = "1000002,\xCD\xF2\xBF\xC6\xA3\xC1,8.5\r\n";          // 万科Ａ
// 一二三四五六七八: a name of 16 bytes, one too many.
const std::string kLineTooLong =
    "600001,\xD2\xBB\xB6\xFE\xC8\xFD\xCB\xC4\xCE\xE5\xC1\xF9\xC6\xDF\xB0\xCB,3\r\n";

// A data folder whose start-up price file holds an older price of 600000, so that the start-up
// import is quiet and its record is there to be updated.
struct PriceFolder {
    // Declared before the file path, since members are initialised in the order of their
    // declaration and the path is built from this folder.
    TempFolder root;
    std::string file = (root / "20030205.txt").string();

    // The old price goes in before any command runs, so that the first start already finds it.
    // Tests tell by the price where a record came from: 9 is the start-up file, 10.25 the imported
    // line.
    PriceFolder() {
        testing::write_bytes(root.path() / "My Documents" / "Price.txt",
                             std::string("600000,\xBE\xC9,9\r\n"));  // 旧
    }
    // Overwrites the same price file on each call, so a second import sees just its own lines. It
    // is const because it changes the disk and no member.
    ToolRun import(const std::string& bytes) const {
        testing::write_bytes(file, bytes);
        return run({"import-prices", root.path().string(), file});
    }
    // Loads the data file into a new store, so a test sees what was really saved and in which
    // order. The check is EXPECT and not ASSERT because a fatal assertion returns without a value
    // and so compiles only in a function returning void.
    std::vector<PriceRow> saved_prices() const {
        Store store;
        EXPECT_EQ(load_data_file(store, data_file_of(root)).outcome, LoadOutcome::loaded);
        return testing::rows_of(store.closing_prices);
    }
};

// Covers init and export together: the export reads the file that init has just saved, so a
// default that is built but not saved would be missing here. The searches are for whole fragments
// of JSON, so a change in spacing, field order or number format fails them as well.
TEST(DataTool, InitBuildsTheDefaultsAndExportShowsThem) {
    TempFolder root;
    const ToolRun init = run({"init", root.path().string()});
    ASSERT_EQ(init.code, 0) << init.err;
    EXPECT_EQ(init.err, "") << "no price file yet is no error";

    const ToolRun exported = run({"export", data_file_of(root)});
    ASSERT_EQ(exported.code, 0) << exported.err;
    const std::string& json = exported.out;
    EXPECT_NE(json.find(R"("has_password": false)"), std::string::npos);
    EXPECT_NE(json.find(R"({"id": 1, "name": "现金1", "kind_text": "", "bank": "", "phone": "", )"
                        R"("password_memo": "", "opening_funds": "", "description": "", )"
                        R"("kind": 1, "balance": 0.00})"),
              std::string::npos);
    EXPECT_NE(json.find(R"({"id": 1, "name": "美元", "rate": 8.27})"), std::string::npos);
    EXPECT_NE(json.find(R"({"sub_id": 14, "top_id": 13, "name": "食物", "reserved": 0})"),
              std::string::npos);
    // These counters are not the numbers of records. If a file holds two records and a stored
    // counter of two, loading gives four, so a change to the defaults moves these figures by more
    // than the records added.
    EXPECT_NE(json.find(R"("counters": {"currencies": 26, "categories": 48, "accounts": 2, )"
                        R"("transactions": 0, "memos": 0})"),
              std::string::npos)
        << "loading adds the number of loaded records to each stored counter";
    EXPECT_NE(json.find(R"("transactions": [])"), std::string::npos);
}

// Both commands run in the process that already holds the lock, so the lock must also shut out a
// second holder within one process. The price file is valid, which leaves the lock as the reason
// for the refusal.
TEST(DataTool, CommandsThatWriteLeaveAFolderThatAnotherRunHoldsAlone) {
    TempFolder root;
    // The lock needs a name: an unnamed temporary would be destroyed at the end of this statement,
    // before the commands run.
    const FolderLock running(root.path());
    // Without the lock the loop would test ordinary runs, so the test stops here if it was not
    // obtained.
    ASSERT_EQ(running.state(), FolderLock::State::held);
    const std::string prices = (root / "prices.txt").string();
    testing::write_bytes(prices, kLine600000);
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"init", root.path().string()}, {"import-prices", root.path().string(), prices}}) {
        const ToolRun result = run(arguments);
        EXPECT_EQ(result.code, 1) << arguments[0];
        EXPECT_EQ(result.err,
                  "pursewell-data: " + root.path().string() + " is in use by another Pursewell\n");
        EXPECT_EQ(result.out, "");
        // No command has succeeded in this folder yet, so the mere presence of a data file would
        // show that a refused command wrote one.
        EXPECT_FALSE(std::filesystem::exists(data_file_of(root)));
    }
}

// The result is compared in order: the record from the start-up file keeps its first place with a
// new name and price, and the new code follows it. The prices compare with plain equality, which
// works because 10.25 and 8.5 have exact binary forms.
TEST(DataTool, ImportPricesAddsAndUpdatesPricesAndSavesThem) {
    const PriceFolder folder;
    ASSERT_EQ(run({"init", folder.root.path().string()}).code, 0);
    const ToolRun imported = folder.import(kLine600000 + kLine1000002);
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(imported.out, "获取收盘价成功。\nsaved " + data_file_of(folder.root) + "\n");
    EXPECT_EQ(imported.err, "");
    // 600000 came from the start-up file and is updated; the seven-character code loses its first.
    EXPECT_EQ(folder.saved_prices(), (std::vector<PriceRow>{{u"600000", u"示例股份", 10.25},
                                                            {u"000002", u"万科Ａ", 8.5}}));
    // Every start reloads the prices from the start-up file: a nightly import makes no backup.
    EXPECT_FALSE(std::filesystem::exists(device_paths(folder.root.path()).backups));
}

// Without a start-up price file, a successful import says nothing on standard error: the missing
// start-up file is no failure of the command.
TEST(DataTool, ImportPricesWithoutAStartUpPriceFileSucceedsQuietly) {
    TempFolder root;
    const std::string file = (root / "20030205.txt").string();
    testing::write_bytes(file, kLine600000);
    const ToolRun imported = run({"import-prices", root.path().string(), file});
    EXPECT_EQ(imported.code, 0);
    EXPECT_EQ(imported.err, "");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the output begins with the success message. The rest of the output is left open.
    EXPECT_EQ(imported.out.rfind("获取收盘价成功。\n", 0), 0u);
}

// The bad line stands between two good ones to show where the import stops. 1000002 before it is
// saved as 000002 at 8.5, while 600000 after it is not reached and keeps the start-up price of 9.
// The status is 1 although the data file was written, so a caller cannot take 1 to mean that
// nothing changed.
TEST(DataTool, ImportPricesKeepsAndSavesTheLinesBeforeAFormatError) {
    const PriceFolder folder;
    const ToolRun imported = folder.import(kLine1000002 + kLineTooLong + kLine600000);
    EXPECT_EQ(imported.code, 1);
    EXPECT_EQ(imported.err, folder.file + ": 收盘价文件错误！\n处理收盘价出错。\n");
    EXPECT_EQ(imported.out, "saved " + data_file_of(folder.root) + "\n");
    EXPECT_EQ(folder.saved_prices(),
              (std::vector<PriceRow>{{u"600000", u"旧", 9}, {u"000002", u"万科Ａ", 8.5}}));
}

// Tries the missing file twice, since the two states can fail differently: first with no data
// file, where none may appear, then with one from init, which must keep its exact bytes. The
// message has to be the same both times.
TEST(DataTool, ImportPricesOfAFileThatCannotBeOpenedChangesNothing) {
    const PriceFolder folder;
    const std::string missing = (folder.root / "none.txt").string();
    const std::vector<std::string> import = {"import-prices", folder.root.path().string(), missing};

    // Not even the data file that a first start would build is written.
    const ToolRun first = run(import);
    EXPECT_EQ(first.code, 1);
    EXPECT_EQ(first.err, missing + ": 打开收盘价数据文件出错！\n处理收盘价出错。\n");
    EXPECT_EQ(first.out, "");
    EXPECT_FALSE(std::filesystem::exists(data_file_of(folder.root)));

    ASSERT_EQ(run({"init", folder.root.path().string()}).code, 0);
    const testing::Bytes before = testing::read_bytes(data_file_of(folder.root));
    const ToolRun again = run(import);
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.err, first.err);
    EXPECT_EQ(testing::read_bytes(data_file_of(folder.root)), before);
}

// FILE or the start-up file past the largest price file (sparse: no disk used) is refused unread.
TEST(DataTool, ImportPricesOfAHugeFileChangesNothing) {
    const PriceFolder folder;
    ASSERT_EQ(run({"init", folder.root.path().string()}).code, 0);
    const testing::Bytes before = testing::read_bytes(data_file_of(folder.root));
    // The file begins with a good line on purpose. Had the tool read as far as it could, as it
    // does before a format error, this price would be saved and the comparison of bytes below
    // would fail.
    testing::write_bytes(folder.file, kLine1000002);
    // 64 shifted by 30 is 68719476736 bytes, or 64 GiB. The 64-bit type is needed, as a shift of a
    // plain int would overflow.
    std::filesystem::resize_file(folder.file, uint64_t{64} << 30);
    const ToolRun huge = run({"import-prices", folder.root.path().string(), folder.file});
    EXPECT_EQ(huge.code, 1);
    EXPECT_EQ(huge.err, folder.file + ": 读入收盘价文件失败！\n处理收盘价出错。\n");
    EXPECT_EQ(testing::read_bytes(data_file_of(folder.root)), before);

    // Only now is the start-up file made huge, so the refusal above is due to the named file
    // alone. The same defect weighs differently here: it fails an import that names the file, but
    // a start just reports it and goes on.
    std::filesystem::resize_file(folder.root.path() / "My Documents" / "Price.txt",
                                 uint64_t{64} << 30);
    const ToolRun init = run({"init", folder.root.path().string()});
    EXPECT_EQ(init.code, 0) << "the start goes on without it";
    EXPECT_NE(init.err.find("读入收盘价文件失败！"), std::string::npos) << init.err;
}

// A nightly import does not swap a damaged data file for the defaults; `init` does, says so and
// ends with its own status.
TEST(DataTool, ImportPricesRefusesADamagedFileAndInitKeepsItAside) {
    const PriceFolder folder;
    testing::Bytes damaged = testing::build_data_file({});
    // Taking one byte off the end is enough to keep an otherwise valid file from loading.
    damaged.pop_back();
    const std::string data_file = data_file_of(folder.root);
    testing::write_bytes(data_file, damaged);
    const ToolRun import = folder.import(kLine1000002);
    EXPECT_EQ(import.code, 1);
    EXPECT_EQ(import.out, "");
    EXPECT_NE(import.err.find(data_file + ": "), std::string::npos) << import.err;
    EXPECT_NE(import.err.find("nothing was changed"), std::string::npos) << import.err;
    // The damaged bytes must stay where they are, with no copy set aside, because the init below
    // needs them to show the other treatment.
    EXPECT_EQ(testing::read_bytes(data_file), damaged);
    const DevicePaths paths = device_paths(folder.root.path());
    EXPECT_FALSE(std::filesystem::exists(paths.damaged_copy));

    const ToolRun init = run({"init", folder.root.path().string()});
    // Status 3 sets this case apart from a plain success: the folder is usable again, but with the
    // defaults in place of the user's data. A script that looks only for 0 will notice.
    EXPECT_EQ(init.code, 3);
    EXPECT_NE(init.err.find("原文件已另存为PWELL.DAT.damaged"), std::string::npos) << init.err;
    EXPECT_NE(init.err.find("it is kept as " + paths.damaged_copy.string()), std::string::npos)
        << init.err;
    // The copy is compared byte for byte, as it is now the only place where the old data remains.
    EXPECT_EQ(testing::read_bytes(paths.damaged_copy), damaged);
    EXPECT_TRUE(std::filesystem::exists(paths.damaged_notice)) << "for the program to tell";
    EXPECT_EQ(run({"init", folder.root.path().string()}).code, 0) << "the defaults load now";
}

TEST(DataTool, InitNeverSavesOverADamagedFileItCouldNotKeepAside) {
    TempFolder root;
    testing::Bytes damaged = testing::build_data_file({});
    damaged.pop_back();
    testing::write_bytes(data_file_of(root), damaged);
    const DevicePaths paths = device_paths(root.path());
    // Blocks the copy by putting a directory at its path. The entry inside matters: a file cannot
    // be renamed over a directory, and a plain remove does not delete one that is not empty.
    std::filesystem::create_directories(paths.damaged_copy / "occupied");
    const ToolRun init = run({"init", root.path().string()});
    // The status is 1 and not 3, because the defaults were not saved: the damaged file is still
    // the only copy of the data.
    EXPECT_EQ(init.code, 1);
    EXPECT_NE(init.err.find("原文件未能另存为PWELL.DAT.damaged"), std::string::npos) << init.err;
    EXPECT_NE(init.err.find("not saved over"), std::string::npos) << init.err;
    EXPECT_EQ(testing::read_bytes(data_file_of(root)), damaged);
}

// Writes the fixture as "PWELL.DAT" in `root` and exports its accounts as CSV.
ToolRun export_accounts_of(const testing::DataFileFixture& fixture, const TempFolder& root) {
    testing::write_bytes(root / "PWELL.DAT", testing::build_data_file(fixture));
    return run({"export", (root / "PWELL.DAT").string(), "--format", "csv", "--table", "accounts"});
}

// Follows two tables through the CSV writer. The balance of 12.50 is not in the account record: it
// comes from the first transaction, which names account 3 and has the amount 12.5. The same amount
// prints as 12.5 in the journal, because only the balance is given two decimals.
TEST(DataTool, ExportsOneTableAsCsv) {
    TempFolder root;
    testing::DataFileFixture fixture;
    // The comma in the name is there to force quotes around the cell.
    fixture.tables[4] = {testing::account_record({.id = 3, .name = u"工资卡, 主", .kind = 2})};
    fixture.tables[5] = {
        testing::transaction_record({.id = 9,
                                     .date = {2003, 1, 15},
                                     .account = 3,
                                     .amount = 12.5,
                                     .kind = 1,
                                     .note = u"说\"明\""}),
        testing::transaction_record({.id = 10, .date = {12345, 1, 123}, .account = 3, .kind = 1})};
    const ToolRun accounts = export_accounts_of(fixture, root);
    ASSERT_EQ(accounts.code, 0) << accounts.err;
    EXPECT_EQ(
        accounts.out,
        "id,name,kind_text,bank,phone,password_memo,opening_funds,description,kind,balance\r\n"
        "3,\"工资卡, 主\",,,,,,,2,12.50\r\n");

    // The options come in the reverse of the order used by the helper above, so either order must
    // be accepted.
    const ToolRun journal = run(
        {"export", (root / "PWELL.DAT").string(), "--table", "transactions", "--format", "csv"});
    ASSERT_EQ(journal.code, 0);
    EXPECT_NE(journal.out.find("9,2003-01-15 00:00:00,"), std::string::npos);
    EXPECT_NE(journal.out.find("10,12345-01-123 00:00:00,"), std::string::npos)
        << "a damaged date prints whole";
    // A quote inside a cell is doubled and the whole cell is quoted. The note 说"明" has two quotes,
    // which become four, and the second pair meets the closing quote, giving three in a row at the
    // end.
    EXPECT_NE(journal.out.find(",3,0,0,12.5,0,,0,0,0,0,0,1,0,\"说\"\"明\"\"\"\r\n"),
              std::string::npos)
        << journal.out;
}

// The fee schedules carry their two rules, from our additions to the file, as 1 or 0.
TEST(DataTool, ExportsTheFeeRulesOfEachSchedule) {
    TempFolder root;
    testing::DataFileFixture fixture;
    fixture.tables[3] = {testing::fee_schedule_record(u"深市股票", 0.00025, 0.0005, 5, 0.00001, 0),
                         testing::fee_schedule_record(u"沪市股票", 0.0035, 0.002, 10, 1, 0)};
    testing::Bytes file = testing::build_data_file(fixture);
    // One byte for each schedule, in table order. The 3 has its two lowest bits set and exports as
    // 1,1 for the first schedule; the 0 exports as 0,0 for the second.
    const testing::Bytes additions = testing::additions_block({{1, testing::Bytes{3, 0}}});
    // The additions go behind the complete file, after all its tables, so bytes in this form at
    // the end do not count as damage.
    file.insert(file.end(), additions.begin(), additions.end());
    testing::write_bytes(root / "PWELL.DAT", file);
    const ToolRun fees = run(
        {"export", (root / "PWELL.DAT").string(), "--format", "csv", "--table", "fee_schedules"});
    ASSERT_EQ(fees.code, 0) << fees.err;
    // Rates print in the shorter of plain and scientific form, and plain wins a tie. 0.0005 has
    // six characters against five for 5e-04, so it changes; 0.00025 has seven in either form and
    // stays as it is.
    EXPECT_EQ(fees.out,
              "market_type,commission_rate,stamp_tax_rate,min_commission,transfer_fee,surcharge,"
              "stamp_tax_on_sales_only,transfer_fee_on_value\r\n"
              "深市股票,0.00025,5e-04,5,1e-05,0,1,1\r\n"
              "沪市股票,0.0035,0.002,10,1,0,0,0\r\n");
}

// Each closing price carries its day from the additions; a day not known is an empty cell or null.
TEST(DataTool, ExportsTheDayOfEachClosingPrice) {
    TempFolder root;
    testing::DataFileFixture fixture;
    fixture.tables[2] = {testing::closing_price_record(u"600519", u"贵州茅台", 1999.99),
                         testing::closing_price_record(u"000001", u"平安银行", 11.02)};
    testing::Bytes file = testing::build_data_file(fixture);
    // 20261211 and 0, little-endian.
    const testing::Bytes days{0x5b, 0x29, 0x35, 0x01, 0, 0, 0, 0};
    // Four bytes for each price, in table order, with the day written as the number yyyymmdd. The
    // first four give 0x5b + 0x29 * 256 + 0x35 * 65536 + 0x01 * 16777216 = 20261211, which prints
    // as 2026-12-11.
    const testing::Bytes additions = testing::additions_block({{2, days}});
    file.insert(file.end(), additions.begin(), additions.end());
    testing::write_bytes(root / "PWELL.DAT", file);
    const std::string data_file = (root / "PWELL.DAT").string();

    const ToolRun csv = run({"export", data_file, "--format", "csv", "--table", "closing_prices"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out,
              "code,name,price,priced_on\r\n"
              "600519,贵州茅台,1999.99,2026-12-11\r\n"
              "000001,平安银行,11.02,\r\n");
    // The second price has no day. CSV can show that only as nothing after the last comma, while
    // JSON has null, so both formats are checked.
    const ToolRun json = run({"export", data_file});
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_NE(json.out.find("\"priced_on\": \"2026-12-11\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"priced_on\": null"), std::string::npos) << json.out;
}

// A securities account keeps its opening funds and description where a household account keeps
// its phone number and password memo: each is exported under its own name.
TEST(DataTool, AccountColumnsNameWhatEachBookKeepsInThem) {
    TempFolder root;
    testing::DataFileFixture fixture;
    // Both accounts fill the same two fields of the record, and the kind decides the columns: kind
    // 2 puts them under phone and password_memo, kind 4 under opening_funds and description. The
    // other pair stays empty. The 50000.00 is text passed through as stored and does not enter the
    // balance, which stays 0.00.
    fixture.tables[4] = {
        testing::account_record(
            {.id = 1, .name = u"工资卡", .phone = u"95588", .password_memo = u"生日", .kind = 2}),
        testing::account_record(
            {.id = 2, .name = u"长线", .phone = u"50000.00", .password_memo = u"蓝筹", .kind = 4})};
    const ToolRun accounts = export_accounts_of(fixture, root);
    ASSERT_EQ(accounts.code, 0) << accounts.err;
    EXPECT_EQ(
        accounts.out,
        "id,name,kind_text,bank,phone,password_memo,opening_funds,description,kind,balance\r\n"
        "1,工资卡,,,95588,生日,,,2,0.00\r\n"
        "2,长线,,,,,50000.00,蓝筹,4,0.00\r\n");
}

// The store that was saved stays in memory, so the search uses the very verifier that is in the
// file. It is converted to UTF-8 first because the export is written in UTF-8; in any other
// encoding the search could miss it.
TEST(DataTool, NeverPrintsThePasswordVerifier) {
    TempFolder root;
    Store store;
    const std::string file = (root / "PWELL.DAT").string();
    set_password(store, u"secret");
    ASSERT_TRUE(save_data_file(store, file).saved);
    const ToolRun exported = run({"export", file});
    ASSERT_EQ(exported.code, 0);
    EXPECT_NE(exported.out.find(R"("has_password": true)"), std::string::npos);
    EXPECT_EQ(exported.out.find(to_utf8(store.password_check)), std::string::npos);
    EXPECT_EQ(exported.out.find("secret"), std::string::npos);
}

// The verdict on a file that can be read is the result of the command, so it goes to standard
// output even when it is bad and the status is 1. Standard error is for a file that is not there,
// as a later test shows.
TEST(DataTool, CheckTellsWhyAFileDoesNotLoad) {
    TempFolder root;
    const std::string good = (root / "good.dat").string();
    testing::DataFileFixture fixture;
    fixture.tables[4] = {testing::account_record({.id = 1, .name = u"现金1"})};
    const testing::Bytes bytes = testing::build_data_file(fixture);
    testing::write_bytes(good, bytes);
    const ToolRun ok = run({"check", good});
    EXPECT_EQ(ok.code, 0);
    EXPECT_NE(ok.out.find("ok, 1 accounts"), std::string::npos);

    const std::string truncated = (root / "truncated.dat").string();
    testing::write_bytes(truncated, testing::Bytes(bytes.begin(), bytes.end() - 1));
    const ToolRun damaged = run({"check", truncated});
    EXPECT_EQ(damaged.code, 1);
    EXPECT_EQ(damaged.out, truncated + ": the account table runs past the end of the file\n");

    const std::string foreign = (root / "foreign.dat").string();
    testing::write_bytes(foreign, std::string("hello, world"));
    const ToolRun wrong = run({"check", foreign});
    EXPECT_EQ(wrong.code, 1);
    EXPECT_NE(wrong.out.find("not a data file"), std::string::npos);
}

// The paths in these lines are made up, so a status of 2 rather than 1 shows that the command line
// is judged before any file is opened. Among the cases, csv needs a table, a table needs csv, an
// option needs its value, and an unknown option is not taken for a path.
TEST(DataTool, RefusesBadCommandLinesWithExitCode2) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frobnicate"},
        {"export"},
        {"export", "a.dat", "--format", "xml"},
        {"export", "a.dat", "--format", "csv"},
        {"export", "a.dat", "--format", "csv", "--table", "nonsense"},
        {"export", "a.dat", "--table", "accounts"},
        {"export", "a.dat", "--format"},
        {"export", "a.dat", "b.dat"},
        {"check"},
        {"init", "a", "b"},
        {"check", "--verbose"},
        {"import-prices"},
        {"import-prices", "root"},
        {"import-prices", "root", "a.txt", "b.txt"},
        {"import-prices", "--quiet", "root", "a.txt"},
        {"import-prices", "root", "--quiet"},
    };
    for (const auto& arguments : bad) {
        const ToolRun result = run(arguments);
        // The first case has no arguments at all, so the label must not index into it.
        EXPECT_EQ(result.code, 2) << (arguments.empty() ? "" : arguments[0]);
        EXPECT_NE(result.err.find("usage: pursewell-data"), std::string::npos);
    }
}

TEST(DataTool, NeverExportsOverTheDataFileItReads) {
    TempFolder root;
    const std::string file = (root / "PWELL.DAT").string();
    testing::write_bytes(file, testing::build_data_file({}));
    const testing::Bytes before = testing::read_bytes(file);
    // The second path names the same file in another spelling, with a "." in the middle. Comparing
    // the two strings as typed would let it through.
    for (const std::string& output : {file, (root / "." / "PWELL.DAT").string()}) {
        const ToolRun result = run({"export", file, "--output", output});
        EXPECT_EQ(result.code, 2) << output;
        EXPECT_NE(result.err.find("--output names the data file"), std::string::npos);
    }
    EXPECT_EQ(testing::read_bytes(file), before);
}

// The export replaces OUT by a new file: a pipe or a device (or a link to one) is refused, not
// replaced, and "-" writes to standard output instead.
TEST(DataTool, ExportsOnlyToARegularFileOrStandardOutput) {
    TempFolder root;
    const std::string file = (root / "PWELL.DAT").string();
    testing::write_bytes(file, testing::build_data_file({}));
    const std::filesystem::path fifo = root / "export.fifo";
    // Opening a pipe for writing normally waits until someone reads from it, and nobody does here.
    // An export that opened it would therefore hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path link = root / "link";
    std::filesystem::create_symlink(fifo, link);
    for (const std::filesystem::path& output : {fifo, link}) {
        const ToolRun result = run({"export", file, "--output", output.string()});
        EXPECT_EQ(result.code, 1) << output;
        EXPECT_EQ(result.err, "pursewell-data: " + output.string() +
                                  " is not a regular file; leave out --output (or give --output "
                                  "-) to write to standard output\n");
        // is_fifo follows links and is_symlink does not, so the two checks together show that
        // neither the pipe nor the link to it was replaced by a file.
        EXPECT_TRUE(std::filesystem::is_fifo(fifo)) << "the pipe stays a pipe";
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
    const ToolRun to_stdout = run({"export", file, "--output", "-"});
    EXPECT_EQ(to_stdout.code, 0) << to_stdout.err;
    // Compared with an export that has no --output, since "-" must give exactly the same text and
    // no extra message.
    EXPECT_EQ(to_stdout.out, run({"export", file}).out);
    EXPECT_FALSE(std::filesystem::exists("-")) << "no file named -";
}

TEST(DataTool, ReportsAMissingFileClearly) {
    TempFolder root;
    const std::string missing = (root / "none.dat").string();
    // The list holds plain character pointers, and declaring the loop variable as a string
    // converts each of them.
    for (const std::string command : {"export", "check"}) {
        const ToolRun result = run({command, missing});
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.err, "pursewell-data: no file at " + missing + "\n");
    }
}

// The undo log from the command line: each import is a step, listed newest first, taken back and
// done again as the program's "撤销" and "重做" do; past the first step there is nothing to undo.
TEST(DataTool, UndoesRedoesAndListsTheStepsOfAFolder) {
    // Starts from three prices of 600000: 9 from the start-up file, 10.25 from the first import
    // and 11 from the second. The first import touches two records and is listed with a count; the
    // second touches one and is listed by its code. Neither init nor its start-up prices appear as
    // a step.
    PriceFolder folder;
    ASSERT_EQ(run({"init", folder.root.path().string()}).code, 0);
    ASSERT_EQ(folder.import(kLine600000 + kLine1000002).code, 0);
    ASSERT_EQ(folder.import("600000,\xCA\xBE\xC0\xFD\xB9\xC9\xB7\xDD,11\r\n").code, 0);
    const std::string root = folder.root.path().string();

    ToolRun history = run({"history", root});
    ASSERT_EQ(history.code, 0) << history.err;
    EXPECT_EQ(history.out, "撤销 修改 收盘价 600000\n撤销 导入 收盘价 2条\n");

    const ToolRun undone = run({"undo", root});
    ASSERT_EQ(undone.code, 0) << undone.err;
    EXPECT_EQ(undone.out, "已撤销：修改 收盘价 600000\n");
    // The first record is 600000, which came from the start-up file ahead of 000002. One undo
    // takes it back from 11 to 10.25, the state before the last step, and not to 9.
    EXPECT_EQ(folder.saved_prices().front().price, 10.25);
    EXPECT_EQ(run({"history", root}).out, "重做 修改 收盘价 600000\n撤销 导入 收盘价 2条\n");

    const ToolRun redone = run({"redo", root});
    ASSERT_EQ(redone.code, 0) << redone.err;
    EXPECT_EQ(redone.out, "已重做：修改 收盘价 600000\n");
    EXPECT_EQ(folder.saved_prices().front().price, 11);
    EXPECT_EQ(run({"redo", root}).code, 1) << "nothing to redo";

    // The redo above made both steps undoable again, so two undos succeed and the third finds
    // nothing. That is status 1, as the command line itself was right; leaving out the folder
    // gives 2.
    ASSERT_EQ(run({"undo", root}).code, 0);
    ASSERT_EQ(run({"undo", root}).code, 0);
    const ToolRun none = run({"undo", root});
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.err.find("nothing to undo"), std::string::npos) << none.err;
    EXPECT_EQ(run({"undo"}).code, 2) << "a ROOT is needed";
}

// An Alipay statement of a lunch and a salary, as the export writes it (GBK).
std::string small_alipay_statement() {
    // Both amounts are positive and the column 收/支 tells expense from income. The count line above
    // the column names and the tab behind each order number are part of the format, so the reader
    // has to cope with them.
    return to_gbk(
        u"共2笔记录\n"
        u"交易时间,交易分类,交易对方,对方账号,商品说明,收/支,金额,收/付款方式,交易状态,交易订单号,"
        u"商家订单号,备注,\n"
        u"2026-11-30 12:05:33,餐饮美食,肯德基,,午餐,支出,35.50,花呗,交易成功,20261130001\t,,,\n"
        u"2026-11-10 09:00:00,转账,某公司,,工资,收入,5000.00,,交易成功,20261110002\t,,,\n");
}

// The bill from the command line: a dry run changes nothing; an import books the rows on the
// named account as one undo step; the same bill again adds nothing.
TEST(DataTool, ImportsABillOnceAsOneUndoStep) {
    // The account 现金1 is among the defaults that init builds, so the bill can be booked without
    // further setup. The dry run has to come first: after the real import both rows would count as
    // imported already and its totals would be zero.
    TempFolder root;
    ASSERT_EQ(run({"init", root.path().string()}).code, 0);
    const std::string bill = (root / "alipay.csv").string();
    testing::write_bytes(bill, small_alipay_statement());
    const std::string folder = root.path().string();
    const std::vector<uint8_t> before = testing::read_bytes(data_file_of(root));

    const ToolRun dry = run({"import-bill", folder, bill, "--account", "现金1", "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    EXPECT_EQ(dry.out,
              "支付宝账单：2 笔；记入 2 笔，收入 5000.00，支出 35.50；已导入过 0 笔，疑似重复 0 "
              "笔，中性交易 0 笔，退款抵消 0 笔\n");
    EXPECT_EQ(testing::read_bytes(data_file_of(root)), before) << "a dry run saves nothing";

    const ToolRun imported = run({"import-bill", folder, bill, "--account", "现金1"});
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_NE(imported.out.find("已导入 2 笔。"), std::string::npos) << imported.out;
    Store store;
    ASSERT_EQ(load_data_file(store, data_file_of(root)).outcome, LoadOutcome::loaded);
    // Counts the entries in the saved file, so the message about two imported rows is not taken at
    // its word.
    EXPECT_EQ(store.journal.size(), 2u);
    EXPECT_EQ(run({"history", folder}).out, "撤销 导入 支付宝账单 2条\n");

    const ToolRun again = run({"import-bill", folder, bill, "--account", "现金1"});
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_NE(again.out.find("记入 0 笔"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("已导入过 2 笔"), std::string::npos) << again.out;
    // An import that books nothing must not add a step, or the next undo would appear to do
    // nothing.
    EXPECT_EQ(run({"history", folder}).out, "撤销 导入 支付宝账单 2条\n") << "no second step";
}

// A bank's statement, read through the columns set for the bank in the data folder: its row of a
// payment the Alipay bill brought in already is a likely duplicate and is not booked.
TEST(DataTool, ImportBillFlagsABanksCopyOfAnAppPayment) {
    TempFolder root;
    ASSERT_EQ(run({"init", root.path().string()}).code, 0);
    const std::string folder = root.path().string();
    const std::string alipay = (root / "alipay.csv").string();
    testing::write_bytes(alipay, small_alipay_statement());
    ASSERT_EQ(run({"import-bill", folder, alipay, "--account", "现金1"}).code, 0);
    // The line gives the bank's name and then its columns for date, amount and other party,
    // separated by tabs. The names must match the heading of the statement below. The file has to
    // be there before the import, which looks up the bank in it.
    testing::write_bytes(root.path() / "My Documents" / "BillBanks.txt",
                         std::string("某银行\t记账日期\t交易金额\t对手信息\n"));
    const std::string bank = (root / "bank.csv").string();
    // The first row is dated 1 December and the Alipay payment 30 November, so the match allows
    // for a bank that books a day later. It has the same 35.50 and names 支付宝. The second row has
    // no counterpart and is booked; its minus sign makes it an expense of 12.00.
    testing::write_bytes(bank, to_gbk(u"记账日期,交易金额,对手信息\n"
                                      u"20261201,-35.50,支付宝-肯德基\n"
                                      u"20261202,-12.00,某药房\n"));
    const ToolRun imported = run({"import-bill", folder, bank, "--account", "现金1"});
    ASSERT_EQ(imported.code, 0) << imported.err;
    // Only the first line is compared, as the summary is what this test is about and more text may
    // follow it.
    EXPECT_EQ(imported.out.substr(0, imported.out.find('\n')),
              "某银行账单：2 笔；记入 1 笔，收入 0.00，支出 12.00；已导入过 0 笔，疑似重复 1 笔，"
              "中性交易 0 笔，退款抵消 0 笔");
}

// Separates the two kinds of refusal. An unknown account and a file that is no bill are found only
// by looking at the data and give 1; a missing --account or an unknown option gives 2. The empty
// history at the end covers all four attempts.
TEST(DataTool, ImportBillRefusesWhatItCannotImport) {
    TempFolder root;
    ASSERT_EQ(run({"init", root.path().string()}).code, 0);
    const std::string folder = root.path().string();
    const std::string bill = (root / "alipay.csv").string();
    testing::write_bytes(bill, small_alipay_statement());
    const std::string other = (root / "other.csv").string();
    testing::write_bytes(other, std::string("name,phone\n"));

    const ToolRun no_account = run({"import-bill", folder, bill, "--account", "没有"});
    EXPECT_EQ(no_account.code, 1);
    EXPECT_NE(no_account.err.find("no household account named 没有"), std::string::npos);
    const ToolRun not_a_bill = run({"import-bill", folder, other, "--account", "现金1"});
    EXPECT_EQ(not_a_bill.code, 1);
    EXPECT_NE(not_a_bill.err.find("不是可导入的账单"), std::string::npos) << not_a_bill.err;
    EXPECT_EQ(run({"import-bill", folder, bill}).code, 2) << "an account is needed";
    EXPECT_EQ(run({"import-bill", folder, bill, "--account", "现金1", "--force"}).code, 2);
    EXPECT_EQ(run({"history", folder}).out, "") << "nothing was changed";
}

}  // namespace
}  // namespace pw
