/*
 * Feeds whole bills, built as UTF-16 text and encoded to bytes, through the reader and compares
 * the rows, notes or refusal that come back. The statements are written out in the tests, and one
 * Alipay statement serves several of them, each changing one part of it. Most tests go through the
 * `read` helper with a fixed day; the size test goes through a real file instead. Refusals are
 * compared as whole messages, so a change of wording or of line counting in the reader shows here.
 */
#include "bills/bill_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/text_encoding.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies the chars as they are. A literal passed here ends at its first zero byte, so input that
// holds zeros has to be built as a byte list instead.
Bytes bytes_of(std::string_view text) {
    return {text.begin(), text.end()};
}
Bytes gbk(std::u16string_view text) {
    return bytes_of(to_gbk(text));
}
Bytes utf8_with_bom(std::u16string_view text) {
    // The mark is put on as three raw bytes in front of the encoded text, so the text itself is
    // written without one.
    return bytes_of("\xEF\xBB\xBF" + to_utf8(text));
}

// A fixed day keeps the results independent of the clock. It matters to the days without a year:
// 12/01 is expected to read as 2026-12-01.
const Date kToday = make_date(2026, 12, 15);

// With no bank given, only the Alipay and WeChat Pay headers can be found, which the refusal of an
// unknown table relies on.
BillReading read(const Bytes& bytes, const std::vector<BankColumns>& banks = {}) {
    return read_bill(bytes, banks, kToday);
}

// An Alipay personal statement as its export writes it: GBK, a preamble whose notes and issuing
// company change between versions, a header ending in a comma, fields padded with spaces and
// order numbers ended by a tab.
std::u16string alipay_statement(std::u16string_view notes) {
    return std::u16string(
               u"----------------------------------------------------------------------------------"
               u"--\n"
               u"导出信息：\n"
               u"姓名：张三\n"
               u"支付宝账户：zhang***@example.com\n"
               u"起始时间：[2026-11-01 00:00:00]    终止时间：[2026-12-01 00:00:00]\n"
               u"导出交易类型：[全部]\n"
               u"导出时间：[2026-12-01 10:00:00]\n"
               u"共4笔记录\n"
               u"收入：1笔 5000.00元\n"
               u"支出：2笔 63.50元\n"
               u"不计收支：1笔 28.00元\n") +
           std::u16string(notes) +
           u"------------------------支付宝（中国）网络技术有限公司  "
           u"电子客户回单------------------------\n"
           u"交易时间,交易分类,交易对方,对方账号,商品说明,收/支,金额,收/"
           u"付款方式,交易状态,交易订单号,"
           u"商家订单号,备注,\n"
           u"2026-11-30 12:05:33,餐饮美食,  肯德基  "
           u",kfc***@example.com,午餐套餐,支出,35.50,花呗,交易成功,"
           u"2026113022001400001\t,T2026113000001\t,,\n"
           u"2026-11-28 19:00:00,退款,肯德基,kfc***@example.com,退款-午餐,不计收支,28.00,,退款成功,"
           u"2026112822001400002_1\t,,,\n"
           u"2026-11-28 "
           u"18:30:00,餐饮美食,肯德基,kfc***@example.com,晚餐,支出,28.00,余额宝,交易成功,"
           u"2026112822001400002\t,,,\n"
           u"2026-11-10 09:00:00,转账红包,李四,li***@example.com,还款,收入,5000.00,,交易成功,"
           u"2026111020001400003\t,,朋友还钱,\n";
}

TEST(BillReader, ReadsAnAlipayStatementInGbk) {
    const BillReading reading =
        read(gbk(alipay_statement(u"特别提示：\n1.本回单内容可表明支付宝受理了该笔交易。\n2."
                                  u"请勿将本回单作为收款方发货的凭据。\n")));
    // The streamed message reads the refusal, which holds only because GoogleTest evaluates it
    // when the assertion has failed, that is, when there is a refusal.
    ASSERT_FALSE(reading.refusal) << std::string(reading.refusal->text.begin(),
                                                 reading.refusal->text.end());
    ASSERT_TRUE(reading.bill);
    EXPECT_EQ(reading.bill->source, BillSource::alipay);
    EXPECT_EQ(reading.bill->name, u"支付宝账单");
    EXPECT_TRUE(reading.notes.empty()) << "four rows, as the preamble says";
    ASSERT_EQ(reading.bill->rows.size(), 4u);
    // The whole row is compared, so the two members left out are checked too: `note` must be empty
    // and `refund` false. The input pads the payee with spaces and ends both order numbers with a
    // tab, and none of that may remain. 35.50 yuan is 3550 cents.
    EXPECT_EQ(reading.bill->rows[0], (BillRow{.time = make_date_time(2026, 11, 30, 12, 5, 33),
                                              .cents = 3550,
                                              .direction = BillDirection::expense,
                                              .kind = u"餐饮美食",
                                              .payee = u"肯德基",
                                              .item = u"午餐套餐",
                                              .method = u"花呗",
                                              .status = u"交易成功",
                                              .order = u"2026113022001400001",
                                              .merchant_order = u"T2026113000001"}));
    // The refund carries the dinner's order number with "_1" after it. The suffix has to survive
    // reading, since it is what tells the two rows apart by order number.
    const BillRow& refund = reading.bill->rows[1];
    EXPECT_TRUE(refund.refund);
    EXPECT_EQ(refund.direction, BillDirection::neutral);
    EXPECT_EQ(refund.order, u"2026112822001400002_1");
    EXPECT_EQ(reading.bill->rows[3].direction, BillDirection::income);
    EXPECT_EQ(reading.bill->rows[3].note, u"朋友还钱");
}

// Another version's preamble (more notes, another issuing company) does not move the reader:
// the header is found by its column names.
TEST(BillReader, FindsTheHeaderWhateverThePreambleHolds) {
    std::u16string other = alipay_statement(u"特别提示：\n1.甲\n2.乙\n3.丙\n4.丁\n5.戊\n6.己\n");
    const size_t company = other.find(u"支付宝（中国）网络技术有限公司");
    // Both company names are 15 UTF-16 units long, so the replacement covers exactly the old name
    // and leaves the rest of the dash line alone.
    other.replace(company, 15, u"支付宝（杭州）信息技术有限公司");
    const BillReading reading = read(gbk(other));
    ASSERT_TRUE(reading.bill);
    EXPECT_EQ(reading.bill->rows.size(), 4u);
}

// The older PC export: sixteen columns, "金额（元）", and a dash line with summary lines after the
// table.
TEST(BillReader, ReadsTheOlderAlipayExport) {
    // The first row's creation time is one second before its payment and modification times, so
    // the test can tell which of the three columns was read. The second row has no payment time at
    // all and must still read.
    const std::u16string text =
        u"支付宝交易记录明细查询\n"
        u"账号:[20880000000000000156]\n"
        u"起始日期:[2019-01-01 00:00:00]    终止日期:[2019-02-01 00:00:00]\n"
        u"---------------------------------交易记录明细列表------------------------------------\n"
        u"交易号,商家订单号,交易创建时间,付款时间,最近修改时间,交易来源地,类型,交易对方,商品名称,"
        u"金额（元）,收/支,交易状态,服务费（元）,成功退款（元）,备注,资金状态,\n"
        u"2019012822001,T1001,2019-01-28 20:11:02,2019-01-28 20:11:03,2019-01-28 "
        u"20:11:03,其他（包括阿里巴巴和外部商家）,"
        u"即时到账交易,某书店,图书,59.80,支出,交易成功,0.00,0.00,,已支出,\n"
        u"2019012022002,,2019-01-20 08:00:00,,2019-01-20 08:00:00,支付宝网站,转账,王五,还款,"
        u"300.00,收入,交易成功,0.00,0.00,,已收入,\n"
        u"------------------------------------------------------------------------------------\n"
        u"共2笔记录\n"
        u"已收入:1笔,300.00元\n"
        u"待收入:0笔,0.00元\n";
    const BillReading reading = read(gbk(text));
    ASSERT_TRUE(reading.bill);
    // The closing dash line and the three summary lines must end the table: taken as payments,
    // they would add to the count or refuse the bill.
    ASSERT_EQ(reading.bill->rows.size(), 2u);
    EXPECT_EQ(reading.bill->rows[0].order, u"2019012822001");
    // 20:11:02 is the creation time; 20:11:03 would mean that the payment or modification column
    // was taken.
    EXPECT_EQ(reading.bill->rows[0].time, make_date_time(2019, 1, 28, 20, 11, 2));
    EXPECT_EQ(reading.bill->rows[0].cents, 5980);
    EXPECT_EQ(reading.bill->rows[0].kind, u"即时到账交易");
    EXPECT_EQ(reading.bill->rows[1].direction, BillDirection::income);
}

// The WeChat Pay statement as comma-separated UTF-8 with its byte-order mark: amounts with a
// yuan sign, full-width or not, and thousands separators; "/" for a neutral row.
TEST(BillReader, ReadsAWeChatPayStatement) {
    // The three rows differ in how they write the amount: half-width sign, full-width sign with a
    // quoted thousands separator, and half-width sign on a neutral row. Empty values appear both
    // as a quoted slash and as an empty pair of quotes.
    const std::u16string text =
        u"微信支付账单明细\n"
        u"微信昵称：[小张]\n"
        u"起始时间：[2026-11-01 00:00:00] 终止时间：[2026-11-30 23:59:59]\n"
        u"导出类型：[全部]\n"
        u"导出时间：[2026-12-01 08:00:00]\n"
        u"\n"
        u"共3笔记录\n"
        u"收入：1笔 1234.56元\n"
        u"支出：1笔 28.16元\n"
        u"中性交易：1笔 500.00元\n"
        u"注：\n"
        u"1. 充值/提现/理财通购买/零钱通存取/信用卡还款等交易，将计入中性交易\n"
        u"2. 本明细仅展示当前账单中的交易，不包括已删除的记录\n"
        u"----------------------微信支付账单明细列表--------------------\n"
        u"交易时间,交易类型,交易对方,商品,收/支,金额(元),支付方式,当前状态,交易单号,商户单号,备注\n"
        u"2026-11-29 08:15:00,商户消费,\"早餐店\",\"豆浆油条\",支出,¥28.16,零钱,支付成功,"
        u"4200001234,M0001\t,\"/\"\n"
        u"2026-11-20 "
        u"10:00:00,二维码收款,\"赵六\",\"/\",收入,\"￥1,234.56\",/,已存入零钱,4200001235,"
        u"\"\",\"/\"\n"
        u"2026-11-15 10:00:00,零钱提现,\"招商银行(1234)\",\"/\",/,¥500.00,零钱,提现已到账,"
        u"4200001236,\"\",服务费¥0.10\n";
    const BillReading reading = read(utf8_with_bom(text));
    ASSERT_TRUE(reading.bill);
    EXPECT_EQ(reading.bill->source, BillSource::wechat);
    EXPECT_EQ(reading.bill->name, u"微信支付账单");
    ASSERT_EQ(reading.bill->rows.size(), 3u);
    EXPECT_EQ(reading.bill->rows[0].cents, 2816);
    EXPECT_EQ(reading.bill->rows[0].payee, u"早餐店");
    EXPECT_EQ(reading.bill->rows[0].merchant_order, u"M0001");
    // The quotes keep the comma of "￥1,234.56" inside one field; with the sign and the separator
    // dropped it is 1234.56 yuan, or 123456 cents.
    EXPECT_EQ(reading.bill->rows[1].cents, 123456);
    EXPECT_EQ(reading.bill->rows[1].direction, BillDirection::income);
    EXPECT_EQ(reading.bill->rows[2].direction, BillDirection::neutral);
    // A yuan sign inside a note is plain text and stays, unlike the one before an amount.
    EXPECT_EQ(reading.bill->rows[2].note, u"服务费¥0.10");
    EXPECT_EQ(reading.bill->rows[0].note, u"") << "\"/\" stands for nothing";
    EXPECT_EQ(reading.bill->rows[1].item, u"");
    EXPECT_TRUE(reading.notes.empty());
}

// A bank's statement read through the columns the user mapped: a debit account's signed amounts
// with quoted thousands separators, and a credit card's days without a year, spending above zero.
TEST(BillReader, ReadsABankStatementThroughItsMapping) {
    // The mapping names columns by their header text, so their order in the file does not matter,
    // and columns it does not name, such as the currency and the balance, are passed over.
    const BankColumns debit{.bank = u"某银行",
                            .time = u"记账日期",
                            .amount = u"交易金额",
                            .payee = u"对手信息",
                            .kind = u"交易摘要",
                            .item = u"客户摘要"};
    const std::u16string debit_text =
        u"账号:6225********1234\n"
        u"记账日期,货币,交易金额,联机余额,交易摘要,对手信息,客户摘要\n"
        u"20261130,人民币,\"-1,280.00\",\"8,720.00\",快捷支付,支付宝-某商户,\n"
        u"20261125,人民币,\"10,000.00\",\"10,000.00\",代发工资,某公司,工资\n";
    const BillReading debit_reading = read(gbk(debit_text), {debit});
    ASSERT_TRUE(debit_reading.bill);
    EXPECT_EQ(debit_reading.bill->source, BillSource::bank);
    EXPECT_EQ(debit_reading.bill->name, u"某银行账单");
    ASSERT_EQ(debit_reading.bill->rows.size(), 2u);
    // The sign decides only the direction. "-1,280.00" becomes 128000 cents and an expense,
    // because a row's cents are kept above zero.
    EXPECT_EQ(debit_reading.bill->rows[0].cents, 128000);
    EXPECT_EQ(debit_reading.bill->rows[0].direction, BillDirection::expense);
    EXPECT_EQ(debit_reading.bill->rows[0].payee, u"支付宝-某商户");
    EXPECT_EQ(debit_reading.bill->rows[1].direction, BillDirection::income);
    EXPECT_EQ(debit_reading.bill->rows[1].item, u"工资");

    // `spending_is_positive` turns the sign's meaning round: 256.30 is an expense here and
    // -1000.00, a repayment, is income.
    const BankColumns card{.bank = u"某银行信用卡",
                           .time = u"交易日",
                           .amount = u"人民币金额",
                           .kind = u"交易摘要",
                           .spending_is_positive = true,
                           .days_without_year = true};
    const std::u16string card_text =
        u"交易日,记账日,交易摘要,人民币金额,卡号末四位\n"
        u"12/01,12/02,某超市,256.30,1234\n"
        u"11/30,12/01,还款,-1000.00,1234\n";
    // Both mappings are offered, and the card's has to be chosen by the header: the debit
    // account's time and amount columns are not among its names.
    const BillReading card_reading = read(utf8_with_bom(card_text), {debit, card});
    ASSERT_TRUE(card_reading.bill);
    ASSERT_EQ(card_reading.bill->rows.size(), 2u);
    // 12/01 takes its year from `kToday`. The booking day beside it, 12/02, is not the mapped
    // column.
    EXPECT_EQ(card_reading.bill->rows[0].time, make_date(2026, 12, 1));
    EXPECT_EQ(card_reading.bill->rows[0].direction, BillDirection::expense);
    EXPECT_EQ(card_reading.bill->rows[1].direction, BillDirection::income);
}

// A preamble that states another count than the rows read is told, and the rows stay.
TEST(BillReader, SaysWhenThePreamblesCountDiffersFromTheRowsRead) {
    std::u16string text = alipay_statement(u"");
    // The old and the new text are both five units long, and only the stated count changes.
    text.replace(text.find(u"共4笔记录"), 5, u"共5笔记录");
    const BillReading reading = read(gbk(text));
    ASSERT_TRUE(reading.bill);
    EXPECT_EQ(reading.bill->rows.size(), 4u);
    ASSERT_EQ(reading.notes.size(), 1u);
    EXPECT_EQ(reading.notes[0].text, u"账单上写着共5笔记录，读到4笔。");

    // The count has more digits than a 64-bit integer can hold. It must be taken as no count at
    // all, neither wrapped to some number and compared nor made a reason to refuse the bill.
    text.replace(text.find(u"共5笔记录"), 5, u"共99999999999999999999999笔记录");
    const BillReading beyond = read(gbk(text));
    ASSERT_TRUE(beyond.bill);
    EXPECT_TRUE(beyond.notes.empty()) << "a count past any number is no count";
}

// Every broken input is refused with its reason, and nothing of it is read.
TEST(BillReader, RefusesWhatIsNoBillWholeAndSaysWhy) {
    const std::u16string good = alipay_statement(u"");
    std::u16string bad_amount = good;
    bad_amount.replace(bad_amount.find(u"35.50"), 5, u"35.5x");
    std::u16string bad_time = good;
    // Only the ten units of the day are replaced. November has 30 days, so the 31st has the right
    // form and still names no day; the time after it stays and is quoted in the message.
    bad_time.replace(bad_time.find(u"2026-11-28 18:30:00"), 10, u"2026-11-31");
    const std::u16string cut = good.substr(0, good.find(u"李四,li***") + 2);
    struct Case {
        const char* what;
        Bytes bytes;
        std::u16string_view refusal;
    };
    // The picture is given byte by byte because it holds zero bytes. The empty file and the
    // foreign table share one message: both are decodable text in which no known header is found.
    const Case cases[] = {
        {"a picture",
         Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 0x0d, 'I', 'H', 'D', 'R', 0xff,
               0xd8},
         u"账单文件的编码无法识别：既不是 UTF-8，也不是 GB18030，未导入。"},
        {"text of another kind", gbk(u"姓名,电话\n张三,123\n"),
         u"没有找到支付宝、微信支付或已设置的银行账单的表头，不是可导入的账单，未导入。"},
        {"an empty file",
         {},
         u"没有找到支付宝、微信支付或已设置的银行账单的表头，不是可导入的账单，未导入。"},
        {"an amount that does not read", gbk(bad_amount),
         u"账单第14行的金额“35.5x”无法读取，未导入。"},
        {"a day that is none", gbk(bad_time),
         u"账单第16行的交易时间“2026-11-31 18:30:00”无法读取，未导入。"},
        {"a file cut inside a row", gbk(cut), u"账单第17行的金额“”无法读取，未导入。"},
        {"bytes of no encoding", bytes_of("\xFF\xFE\xFF\xFF,\x80\x80"),
         u"账单文件的编码无法识别：既不是 UTF-8，也不是 GB18030，未导入。"},
    };
    for (const Case& c : cases) {
        const BillReading reading = read(c.bytes);
        EXPECT_FALSE(reading.bill) << c.what;
        // The assertion stops the test before the next line reads the text of a refusal that is
        // not there.
        ASSERT_TRUE(reading.refusal) << c.what;
        EXPECT_EQ(reading.refusal->text, c.refusal) << c.what;
    }
}

// A file larger than any personal bill is not read at all.
TEST(BillReader, RefusesAFileOfFiftyMegabytes) {
    testing::TempFolder folder;
    const std::filesystem::path path = folder / "huge.csv";
    {
        // Binary mode keeps the line breaks as written, so the file's size equals that of the
        // encoded text. The inner scope closes the stream, and so flushes it, before the file is
        // resized.
        std::ofstream out(path, std::ios::binary);
        out << to_gbk(alipay_statement(u""));
    }
    // Growing the file fills the new part with zeros. 50 << 20 is 52,428,800 bytes against the
    // limit of 20,971,520, although the statement at the start is a good one.
    std::filesystem::resize_file(path, uint64_t{50} << 20);
    const BillReading reading = read_bill_file(path, {}, kToday);
    EXPECT_FALSE(reading.bill);
    ASSERT_TRUE(reading.refusal);
    EXPECT_EQ(reading.refusal->text, u"账单文件大于 20 MB，不是一份个人账单，未导入。");

    // Cutting the file back to the encoded length, in bytes and not in UTF-16 units, restores the
    // good statement, which shows that size alone caused the refusal.
    std::filesystem::resize_file(path, to_gbk(alipay_statement(u"")).size());
    EXPECT_TRUE(read_bill_file(path, {}, kToday).bill) << "the same file at its own size reads";
}

}  // namespace
}  // namespace pw
