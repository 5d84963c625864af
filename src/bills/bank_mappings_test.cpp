/*
 * Checks the bank mappings file from both sides: the exact bytes that are written and read back,
 * and what reading makes of a hand-written file with incomplete and repeated lines. Each test
 * works in a temporary folder of its own.
 */
#include "bills/bank_mappings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testing/temp_folder.h"

namespace pw {
namespace {

// Read in binary, so that the comparison sees the line ends and tabs just as they are on disk.
std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each bank's columns are a line the user may read and edit; the flags follow the names.
TEST(BankMappings, AreKeptAsOneLineABank) {
    testing::TempFolder folder;
    const auto path = folder / "BillBanks.txt";
    EXPECT_TRUE(read_bank_columns(path).empty()) << "no file, no banks";
    const std::vector<BankColumns> banks = {{.bank = u"某银行",
                                             .time = u"记账日期",
                                             .amount = u"交易金额",
                                             .payee = u"对手信息",
                                             .kind = u"交易摘要",
                                             .item = u"客户摘要"},
                                            {.bank = u"某银行信用卡",
                                             .time = u"交易日",
                                             .amount = u"人民币金额",
                                             .kind = u"交易摘要",
                                             .spending_is_positive = true,
                                             .days_without_year = true}};
    // A FileProblem that tests true is a failure; the test stops here because the checks below
    // need the file.
    ASSERT_FALSE(write_bank_columns(path, banks));
    EXPECT_EQ(file_text(path),
              "某银行\t记账日期\t交易金额\t对手信息\t交易摘要\t客户摘要\t\n"
              "某银行信用卡\t交易日\t人民币金额\t\t交易摘要\t\t\tspending-positive\tno-year\n");
    // The second bank has no payee, item or note, so this also shows that empty fields in the
    // middle keep their places.
    EXPECT_EQ(read_bank_columns(path), banks);
}

TEST(BankMappings, SkipLinesWithoutABankADayOrAnAmountAndKeepTheLastOfABank) {
    testing::TempFolder folder;
    const auto path = folder / "BillBanks.txt";
    {
        // The stream lives in an inner block: its end closes the file, so the text is on disk
        // before it is read.
        std::ofstream out(path, std::ios::binary);
        out << "甲银行\t日期\t金额\r\n"
               "\t日期\t金额\n"
               "乙银行\t\t金额\n"
               "丙银行\t日期\n"
               "甲银行\t记账日\t发生额\t\t\t\t\tno-year\n";
    }
    // Three lines lack a bank, a day or an amount. The last line replaces the first, and its five
    // tabs after the amount make "no-year" the eighth field.
    EXPECT_EQ(read_bank_columns(path), (std::vector<BankColumns>{{.bank = u"甲银行",
                                                                  .time = u"记账日",
                                                                  .amount = u"发生额",
                                                                  .days_without_year = true}}));
}

}  // namespace
}  // namespace pw
