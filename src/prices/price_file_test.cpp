/*
 * The tests feed small GBK price files to the line reader and the import, then check the result,
 * the message and the list that is left. Reader tests call read_price_line repeatedly with one
 * reader, whose position moves on, and one set of fields, whose text carries over. Import tests
 * mostly pass bytes and a fixed day; those about file dates, a missing file and size use a
 * temporary folder. The last tests cover the list itself: equal codes, copies and moves.
 */
#include "prices/price_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <vector>

#include "testing/temp_folder.h"

namespace pw {
namespace {

// Price files are GBK; the fixtures are made by iconv from readable text.
std::string gbk(const std::u16string& text) {
    return to_gbk(text);
}

const Date kDay = make_date(2026, 12, 11);

// The codes come back in list order with duplicates kept, so one comparison checks which prices
// were stored, their order and that none was added twice.
std::vector<std::u16string> codes(const ClosingPriceList& prices) {
    std::vector<std::u16string> result;
    for (const ClosingPrice& p : prices) result.push_back(p.code);
    return result;
}

TEST(ReadPriceLine, ReadsThreeFieldsAndDropsTheByteAfterCr) {
    const std::string bytes = gbk(u"600000,示例股份,10.25\r\n000001,深发展Ａ,8.5\r\n");
    // The reader holds only a view, so the text must be a named string that outlives it; a
    // temporary would leave the view dangling.
    PriceFileReader reader{bytes};
    PriceLineFields fields;
    ASSERT_EQ(read_price_line(reader, fields), PriceFileResult::record);
    EXPECT_EQ(fields.code, u"600000");
    EXPECT_EQ(fields.name, u"示例股份");
    EXPECT_EQ(fields.price, u"10.25");
    ASSERT_EQ(read_price_line(reader, fields), PriceFileResult::record);
    EXPECT_EQ(fields.name, u"深发展Ａ");
    EXPECT_EQ(read_price_line(reader, fields), PriceFileResult::done);
}

TEST(ReadPriceLine, AFieldOf16BytesIsAFormatErrorAnd15AreFine) {
    PriceLineFields fields;
    const std::string fifteen = gbk(u"600000,一二三四五六七8,1\r\n");  // 7 × 2 + 1 bytes
    PriceFileReader fits{fifteen};
    EXPECT_EQ(read_price_line(fits, fields), PriceFileResult::record);
    EXPECT_EQ(fields.name, u"一二三四五六七8");

    // Eight two-byte characters make 16 bytes. The limit counts GBK bytes, not characters: the
    // accepted name above has eight characters too.
    const std::string sixteen = gbk(u"600000,一二三四五六七八,1\r\n");
    PriceFileReader too_long{sixteen};
    EXPECT_EQ(read_price_line(too_long, fields), PriceFileResult::format_error);

    // Sixteen bytes at the very end of the file are still too long.
    const std::string at_end = "600000,a,1234567890123456";
    // No comma or CR follows the 16 digits, so the length has to be checked even when the data
    // ends before the field does.
    PriceFileReader cut{at_end};
    EXPECT_EQ(read_price_line(cut, fields), PriceFileResult::format_error);
}

TEST(ReadPriceLine, KeepsTheLongestConvertedValuesOnly) {
    // Each field is under 16 bytes, so the line is a record, but converted text has its own
    // limits: 8 code digits are cut to 7 and 10 price digits to 9, dropping the end of the field.
    const std::string bytes = gbk(u"12345678,一二三四五六七,1234567890\r\n");
    PriceFileReader reader{bytes};
    PriceLineFields fields;
    ASSERT_EQ(read_price_line(reader, fields), PriceFileResult::record);
    EXPECT_EQ(fields.code, u"1234567");
    EXPECT_EQ(fields.price, u"123456789");
}

TEST(ReadPriceLine, FieldsAreNotClearedBetweenLines) {
    // The second line ends its third field with a comma: its price is never converted, the
    // byte after the comma is dropped as if it followed CR, and the first line's price remains.
    const std::string bytes = gbk(u"600000,甲,1.5\r\n600001,乙,2.5,x\r\n");
    PriceFileReader reader{bytes};
    PriceLineFields fields;
    ASSERT_EQ(read_price_line(reader, fields), PriceFileResult::record);
    ASSERT_EQ(read_price_line(reader, fields), PriceFileResult::record);
    EXPECT_EQ(fields.code, u"600001");
    EXPECT_EQ(fields.name, u"乙");
    EXPECT_EQ(fields.price, u"1.5");
    // What is left ("\r\n") ends a first field, then the file: the end, no record.
    EXPECT_EQ(read_price_line(reader, fields), PriceFileResult::done);
}

TEST(ImportClosingPrices, StoresShortenedCodesAndSkipsNonSecurities) {
    ClosingPriceList prices;
    // Nine lines go in and four prices come out. A seven-character code loses its first character,
    // so 7000012 is stored as 000012. 7000001 is skipped although 000001 is a code the import
    // accepts, so the check has to look at the code before it is shortened. 0, 000000 and abc are
    // skipped as well.
    const ImportOutcome outcome = import_closing_price_bytes(prices,
                                                             gbk(u"600000,示例股份,10.25\r\n"
                                                                 u"1600001,七位代码,3\r\n"
                                                                 u"7000001,配号,1\r\n"
                                                                 u"7000011,配号,1\r\n"
                                                                 u"7000012,不跳过,1\r\n"
                                                                 u"0,零,1\r\n"
                                                                 u"abc,非数字,1\r\n"
                                                                 u"000000,零,1\r\n"
                                                                 u" 000002,前空格,x\r\n"),
                                                             kDay);
    EXPECT_EQ(outcome.result, PriceFileResult::done);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(codes(prices),
              (std::vector<std::u16string>{u"600000", u"600001", u"000012", u"000002"}));
    EXPECT_EQ(find_closing_price(prices, u"600000")->price, 10.25);
    EXPECT_EQ(find_closing_price(prices, u"600001")->name, u"七位代码");
    // Seven characters: the leading space goes, like an exchange digit.
    EXPECT_EQ(find_closing_price(prices, u"000002")->price, 0.0) << "an unreadable price is 0";
}

TEST(ImportClosingPrices, TheLastLineNeedsItsCrButNotItsLf) {
    ClosingPriceList with_cr;
    import_closing_price_bytes(with_cr, gbk(u"600000,甲,1\r\n600001,乙,2\r"), kDay);
    EXPECT_EQ(codes(with_cr), (std::vector<std::u16string>{u"600000", u"600001"}));

    // CR is what completes the third field and the record. Without it the 2 is an unfinished field
    // when the data ends, and 600001 is not stored.
    ClosingPriceList without_cr;
    import_closing_price_bytes(without_cr, gbk(u"600000,甲,1\r\n600001,乙,2"), kDay);
    EXPECT_EQ(codes(without_cr), std::vector<std::u16string>{u"600000"});
}

TEST(ImportClosingPrices, AFormatErrorStopsButKeepsTheLinesBefore) {
    ClosingPriceList prices;
    const ImportOutcome outcome = import_closing_price_bytes(
        prices, gbk(u"600000,甲,1\r\n600001,一二三四五六七八,2\r\n600002,丙,3\r\n"), kDay);
    EXPECT_EQ(outcome.result, PriceFileResult::format_error);
    EXPECT_EQ(outcome.message, (UserMessage{u"收盘价文件错误！", u"出错", MessageIcon::error}));
    EXPECT_EQ(codes(prices), std::vector<std::u16string>{u"600000"});
}

TEST(ImportClosingPrices, ImportingAgainUpdatesInsteadOfAppending) {
    ClosingPriceList prices;
    const std::string file = gbk(u"1600000,甲,1\r\n000001,乙,2\r\n");
    import_closing_price_bytes(prices, file, kDay);
    // The file spells the code 1600000 but the list holds 600000, so the lookup has to use the
    // shortened code; otherwise this second import would append a duplicate.
    import_closing_price_bytes(prices, gbk(u"1600000,甲二,1.5\r\n000001,乙,2.5\r\n"), kDay);
    EXPECT_EQ(codes(prices), (std::vector<std::u16string>{u"600000", u"000001"}));
    EXPECT_EQ(find_closing_price(prices, u"600000")->price, 1.5);
    EXPECT_EQ(find_closing_price(prices, u"600000")->name, u"甲二");
}

// Each price keeps the day it is of; an older file does not put back a later price.
TEST(ImportClosingPrices, EachPriceTakesTheFilesDayUnlessItHoldsALaterOne) {
    ClosingPriceList prices;
    // Adding returns the stored record, and its day is set through that pointer. The four records
    // cover a later day, the same day, an earlier one and none.
    add_closing_price(prices, u"600000", u"甲", 1)->priced_on = make_date(2026, 12, 12);
    add_closing_price(prices, u"600001", u"乙", 2)->priced_on = kDay;
    add_closing_price(prices, u"600002", u"丙", 3)->priced_on = make_date(2026, 12, 10);
    add_closing_price(prices, u"600003", u"丁", 4);  // a day not known
    import_closing_price_bytes(
        prices,
        gbk(u"600000,甲,10\r\n600001,乙,20\r\n600002,丙,30\r\n600003,丁,40\r\n"
            u"600004,戊,50\r\n"),
        kDay);
    const struct {
        std::u16string code;
        double price;
        Date day;
    } expected[] = {
        {u"600000", 1, make_date(2026, 12, 12)},  // the later price stays
        {u"600001", 20, kDay},                    // the same day: the file's
        {u"600002", 30, kDay},
        {u"600003", 40, kDay},
        {u"600004", 50, kDay},  // added
    };
    for (const auto& e : expected) {
        const ClosingPrice* price = find_closing_price(prices, e.code);
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->price, e.price) << to_utf8(e.code);
        EXPECT_EQ(price->priced_on, e.day) << to_utf8(e.code);
    }
}

// A price file names no day: its prices are of the day it was last changed.
TEST(ImportClosingPrices, AFilesPricesAreOfTheDayItWasLastChanged) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "Price.txt";
    testing::write_bytes(file, gbk(u"600000,甲,1\r\n"));
    // std::tm counts months from 0 and years from 1900, so 11 and 126 mean December 2026. mktime
    // takes local time, and -1 lets it work out daylight saving. Noon is far from midnight, where
    // an hour's shift would change the day.
    std::tm noon{.tm_sec = 0,
                 .tm_min = 0,
                 .tm_hour = 12,
                 .tm_mday = 11,
                 .tm_mon = 11,
                 .tm_year = 126,
                 .tm_isdst = -1};
    const auto changed = std::chrono::system_clock::from_time_t(std::mktime(&noon));
    std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(changed));
    ClosingPriceList prices;
    ASSERT_EQ(import_closing_prices(prices, file).result, PriceFileResult::done);
    EXPECT_EQ(prices.begin()->priced_on, make_date(2026, 12, 11));

    // The file still carries the 11th, but the given day wins. The 14th is later than the stored
    // day, so the record is updated; an earlier day would have left it alone.
    ASSERT_EQ(import_closing_prices_of_day(prices, file, make_date(2026, 12, 14)).result,
              PriceFileResult::done);
    EXPECT_EQ(prices.begin()->priced_on, make_date(2026, 12, 14)) << "a day the caller knows";
}

TEST(ImportClosingPrices, ReportsProgressAgainstThirtyBytesALine) {
    std::string file;
    while (file.size() < 3000) file += "600000,abcdefghijklmno,10.25\r\n";  // 30 bytes
    file += "0,skipped,1\r\n";
    // 100 lines of 30 bytes and a skipped line of 13 make 3013 bytes; divided by 30 in whole
    // numbers that gives the range of 100.
    ASSERT_EQ(file.size(), 3013u);
    std::vector<int> ranges, positions;
    // carry_on stays empty, so the import must test it before use: calling an empty std::function
    // throws.
    const ImportProgress progress{[&](int maximum) { ranges.push_back(maximum); },
                                  [&](int position) { positions.push_back(position); }};
    ClosingPriceList prices;
    import_closing_price_bytes(prices, file, kDay, &progress);
    EXPECT_EQ(ranges, std::vector<int>{100});
    ASSERT_EQ(positions.size(), 101u) << "the start, then one step for each of 100 lines taken";
    // The first report is 1; the steps then count from 0, so the hundredth line reports 99. The
    // skipped line adds no step, and lines that update the same code count like new ones.
    EXPECT_EQ(positions.front(), 1);
    EXPECT_EQ(positions[1], 0);
    EXPECT_EQ(positions.back(), 99);
}

TEST(ImportClosingPrices, AMissingFileIsAnOpenFailure) {
    testing::TempFolder folder;
    ClosingPriceList prices;
    const ImportOutcome missing = import_closing_prices(prices, folder / "Price.txt");
    EXPECT_EQ(missing.result, PriceFileResult::read_failed);
    EXPECT_EQ(missing.message,
              (UserMessage{u"打开收盘价数据文件出错！", u"出错", MessageIcon::error}));
    EXPECT_EQ(prices.size(), 0u);

    testing::write_bytes(folder / "Price.txt", gbk(u"600000,甲,1\r\n"));
    EXPECT_EQ(import_closing_prices(prices, folder / "Price.txt").result, PriceFileResult::done);
    EXPECT_EQ(prices.size(), 1u);
}

// Past the largest size a price file is not read at all (a sparse file: no disk is used); at it,
// it is read like any other.
TEST(ImportClosingPrices, AFileLargerThanAnyPriceFileIsNotRead) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "Price.txt";
    testing::write_bytes(file, gbk(u"600000,甲,2\r\n"));
    // Growing the file appends zero bytes up to 16,777,217, one past the limit, and leaves its
    // first line intact. That line's price is 2 and the list holds 1, so a price still at 1 shows
    // that no line was imported.
    std::filesystem::resize_file(file, kLargestPriceFileSize + 1);
    ClosingPriceList prices;
    add_closing_price(prices, u"600000", u"甲", 1);
    const ImportOutcome refused = import_closing_prices(prices, file);
    EXPECT_EQ(refused.result, PriceFileResult::read_failed);
    EXPECT_EQ(refused.message, (UserMessage{u"读入收盘价文件失败！", u"出错", MessageIcon::error}));
    EXPECT_EQ(prices.begin()->price, 1);

    // One byte less is exactly the limit and is accepted. The first line sets the price to 2, then
    // 16 zero bytes without a comma or CR make a format error, which leaves that price in place.
    std::filesystem::resize_file(file, kLargestPriceFileSize);
    const ImportOutcome read = import_closing_prices(prices, file);
    EXPECT_EQ(read.result, PriceFileResult::format_error) << "the zeros after the line";
    EXPECT_EQ(prices.begin()->price, 2);
}

TEST(ImportClosingPrices, StopsWithAMessageWhenTheListIsFull) {
    ClosingPriceList prices;
    std::string file;
    // The codes run from 100001 to 165536, all different, so each line needs a new record: 65,535
    // fit and the last does not.
    for (int code = 1; code <= 65536; ++code) file += std::to_string(100000 + code) + ",x,1\r\n";
    const ImportOutcome outcome = import_closing_price_bytes(prices, file, kDay);
    EXPECT_EQ(outcome.result, PriceFileResult::format_error);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, u"收盘价记录已满(65535条)，其余记录未能读入！");
    EXPECT_EQ(prices.size(), 65535u);
}

TEST(ClosingPriceList, LookupsAnswerTheFirstOfEqualCodesAndFollowCodeChanges) {
    ClosingPriceList prices;
    ClosingPrice* first = add_closing_price(prices, u"600000", u"甲", 1);
    // Adding does not look for an equal code, so two records now hold 600000. The first pointer is
    // still used below, so adding must not move earlier records.
    ClosingPrice* second = add_closing_price(prices, u"600000", u"乙", 2);
    EXPECT_EQ(find_closing_price(prices, u"600000"), first);
    // Giving the first record another code uncovers the second one for 600000. Taking the code
    // back puts the first in front again, because its place in the list decides, not the time of
    // the change.
    update_closing_price(prices, *first, u"600001", u"甲", 1);
    EXPECT_EQ(find_closing_price(prices, u"600000"), second);
    EXPECT_EQ(find_closing_price(prices, u"600001"), first);
    update_closing_price(prices, *first, u"600000", u"甲", 1);
    EXPECT_EQ(find_closing_price(prices, u"600000"), first) << "earlier in the list again";
    EXPECT_EQ(find_closing_price(prices, u"999999"), nullptr);
    reset_closing_prices(prices);
    EXPECT_EQ(find_closing_price(prices, u"600000"), nullptr);
}

// A copy answers lookups with its own records, the first of equal codes as the original does, and
// an import into it leaves the original alone; a move keeps every record where it was.
TEST(ClosingPriceList, ACopyLooksUpItsOwnRecordsAndAMoveKeepsThem) {
    ClosingPriceList original;
    add_closing_price(original, u"600000", u"甲", 1);
    add_closing_price(original, u"000001", u"乙", 2);
    add_closing_price(original, u"600000", u"丙", 3);
    ClosingPriceList copy = original;
    const ClosingPrice* found = find_closing_price(copy, u"600000");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, &*copy.begin()) << "the copy's own first record";
    EXPECT_EQ(find_closing_price(copy, u"000001")->price, 2);
    import_closing_price_bytes(copy, "600000,x,9\r\n", kDay);
    EXPECT_EQ(find_closing_price(original, u"600000")->price, 1);
    EXPECT_EQ(copy.size(), 3u) << "updated, not added";

    // The pointer is taken before the move and read after it, so a move must hand over the records
    // themselves, not copies at new addresses.
    const ClosingPrice* record = find_closing_price(copy, u"600000");
    ClosingPriceList moved = std::move(copy);
    EXPECT_EQ(find_closing_price(moved, u"600000"), record);
    EXPECT_EQ(record->price, 9);
}

}  // namespace
}  // namespace pw
