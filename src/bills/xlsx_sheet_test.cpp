/*
 * Builds small XLSX workbooks in memory and checks what read_xlsx_sheet and read_bill make of
 * them. The XML parts are string constants held as name and text pairs; zip_of packs them through
 * a temporary file and hands back the bytes, so the readers under test take the same input as for
 * a real file. wechat_workbook supplies a good statement, and the later tests replace or drop one
 * of its parts by position before packing. The tests go from the texts of single cells, through
 * the finished bill, to formats, size limits and refusals.
 */
#include "bills/xlsx_sheet.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "bills/bill_reader.h"
#include "store/atomic_file.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using Bytes = std::vector<uint8_t>;
using Parts = std::vector<std::pair<std::string, std::string>>;

// A zip archive of these parts, written by libzip as a spreadsheet program would.
Bytes zip_of(const Parts& parts) {
    // The folder must outlive both the writing and the reading back, since the archive lies inside
    // it until the function returns.
    testing::TempFolder folder;
    const std::string path = (folder / "book.xlsx").string();
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The checks here are EXPECT because ASSERT returns without a value, which a function that
    // returns Bytes cannot do.
    EXPECT_NE(zip, nullptr);
    for (const auto& [name, text] : parts) {
        // The last argument, 0, leaves the buffer with the caller: libzip keeps a pointer to the
        // text and reads it at zip_close. The parts must therefore stay alive and unchanged until
        // then; binding them by reference in the loop, not by copy, keeps the pointers valid.
        zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
        EXPECT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    // The archive is written here, so the file can be read only after this call.
    EXPECT_EQ(zip_close(zip), 0);
    const std::optional<FileBytes> bytes = read_whole_file(path);
    return bytes ? Bytes(bytes->bytes().begin(), bytes->bytes().end()) : Bytes();
}

// The first sheet is rId3, while the relationships list rId4 first. A reader that took the first
// relationship instead of following the id would land on the empty sheet2.xml and find no rows.
const std::string kWorkbook =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="账单" sheetId="1" r:id="rId3"/><sheet name="其他" sheetId="2" r:id="rId4"/></sheets></workbook>)";
const std::string kRels =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
</Relationships>)";
// Style 1 shows a day in a format of its own, style 2 in a built-in one, style 3 is a plain number.
const std::string kStyles =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="1"><numFmt numFmtId="176" formatCode="yyyy\-mm\-dd\ hh:mm:ss"/></numFmts>
<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="176"/><xf numFmtId="22"/><xf numFmtId="4"/></cellXfs>
</styleSheet>)";
// Cells of type "s" hold a position in this list, counted from 0: 2 is the first header text, 12
// the last. Entry 13 is split into two runs with a phonetic guide, so its text has to be put
// together from the runs. A string inserted in the middle would shift the numbers used in
// kWeChatRows.
const std::string kStrings =
    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="14" uniqueCount="14">
<si><t>微信支付账单明细</t></si><si><t>共3笔记录</t></si><si><t>交易时间</t></si><si><t>交易类型</t></si>
<si><t>交易对方</t></si><si><t>商品</t></si><si><t>收/支</t></si><si><t>金额(元)</t></si>
<si><t>支付方式</t></si><si><t>当前状态</t></si><si><t>交易单号</t></si><si><t>商户单号</t></si>
<si><t>备注</t></si><si><r><t>商户</t></r><r><t>消费</t></r><rPh><t>ショウヒ</t></rPh></si>
</sst>)";

// The rows are put in without escaping, so the caller passes finished XML. That also lets a test
// pass broken markup.
std::string sheet_of(const std::string& rows) {
    return R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

// The WeChat Pay statement as its XLSX export: a preamble in the first column, the header of
// shared strings, amounts as numbers (one with the noise of a binary fraction), a time as text,
// one as a day number of each kind of day format, and an inline string.
const std::string kWeChatRows =
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>
<row r="3"><c r="A3" t="s"><v>1</v></c></row>
<row r="17"><c r="A17" t="s"><v>2</v></c><c r="B17" t="s"><v>3</v></c><c r="C17" t="s"><v>4</v></c><c r="D17" t="s"><v>5</v></c><c r="E17" t="s"><v>6</v></c><c r="F17" t="s"><v>7</v></c><c r="G17" t="s"><v>8</v></c><c r="H17" t="s"><v>9</v></c><c r="I17" t="s"><v>10</v></c><c r="J17" t="s"><v>11</v></c><c r="K17" t="s"><v>12</v></c></row>
<row r="18"><c r="A18" t="inlineStr"><is><t>2026-11-29 08:15:00</t></is></c><c r="B18" t="s"><v>13</v></c><c r="C18" t="inlineStr"><is><t>早餐店</t></is></c><c r="E18" t="inlineStr"><is><t>支出</t></is></c><c r="F18" s="3"><v>28.160000000000000142</v></c><c r="I18" t="inlineStr"><is><t>4200001234</t></is></c></row>
<row r="19"><c r="A19" s="1"><v>46346.5</v></c><c r="B19" t="str"><v>二维码收款</v></c><c r="E19" t="inlineStr"><is><t>收入</t></is></c><c r="F19"><v>1234.56</v></c><c r="I19" t="inlineStr"><is><t>4200001235</t></is></c></row>
<row r="20"><c r="A20" s="2"><v>46341.25</v></c><c r="B20" t="inlineStr"><is><t>零钱提现</t></is></c><c r="E20" t="inlineStr"><is><t>/</t></is></c><c r="F20"><v>500</v></c><c r="I20" t="inlineStr"><is><t>4200001236</t></is></c></row>)";

// The order of the parts matters to the tests: index 3 is the styles, index 4 the shared strings,
// and the first worksheet comes last so that back() and pop_back() reach it. A new part has to go
// in without moving these.
Parts wechat_workbook(const std::string& sheet = sheet_of(kWeChatRows)) {
    return {{"[Content_Types].xml", "<Types/>"},   {"xl/workbook.xml", kWorkbook},
            {"xl/_rels/workbook.xml.rels", kRels}, {"xl/styles.xml", kStyles},
            {"xl/sharedStrings.xml", kStrings},    {"xl/worksheets/sheet2.xml", sheet_of("")},
            {"xl/worksheets/sheet1.xml", sheet}};
}

TEST(XlsxSheet, ReadsTheFirstSheetAsRowsOfTexts) {
    const SheetReading sheet = read_xlsx_sheet(zip_of(wechat_workbook()));
    ASSERT_FALSE(sheet.refusal);
    // The sheet has rows 1, 3, 17, 18, 19 and 20. The gaps between them produce no empty rows, so
    // an index into rows is not a row number; the line field carries that.
    ASSERT_EQ(sheet.rows.size(), 6u);
    EXPECT_EQ(sheet.rows[1].line, 3u);
    EXPECT_EQ(sheet.rows[1].fields, std::vector<std::u16string>{u"共3笔记录"});
    EXPECT_EQ(sheet.rows[2].fields.size(), 11u);
    EXPECT_EQ(sheet.rows[3].fields[1], u"商户消费")
        << "rich runs joined, the phonetic guide left out";
    // Row 18 goes from C18 straight to E18. Field 3, column D, must still be there as an empty
    // text, or the amount in F would slip from field 5 to field 4.
    EXPECT_EQ(sheet.rows[3].fields[3], u"") << "a cell left out is empty";
    EXPECT_EQ(sheet.rows[3].fields[5], u"28.16");
    // Day 46346 is 2026-11-20 in the 1900 date system, and the fraction .5 is noon. This cell gets
    // its day format from the custom format 176.
    EXPECT_EQ(sheet.rows[4].fields[0], u"2026-11-20 12:00:00");
    // 46341.25 lies five and a quarter days earlier, which gives 06:00 on the 15th, here through
    // the built-in format 22.
    EXPECT_EQ(sheet.rows[5].fields[0], u"2026-11-15 06:00:00");
    // F20 holds a bare 500 with no style, and still comes out with two decimals.
    EXPECT_EQ(sheet.rows[5].fields[5], u"500.00");
}

TEST(XlsxSheet, AWeChatPayWorkbookReadsAsItsStatement) {
    // Runs the same workbook through the whole bill reader, so the texts of the sheet must also be
    // in the form that the statement's columns are parsed from.
    const BillReading reading = read_bill(zip_of(wechat_workbook()), {}, make_date(2026, 12, 15));
    ASSERT_TRUE(reading.bill);
    EXPECT_EQ(reading.bill->source, BillSource::wechat);
    // Six sheet rows give three bill rows: the two preamble rows and the header are not
    // transactions.
    ASSERT_EQ(reading.bill->rows.size(), 3u);
    EXPECT_EQ(reading.bill->rows[0].cents, 2816);
    EXPECT_EQ(reading.bill->rows[0].kind, u"商户消费");
    EXPECT_EQ(reading.bill->rows[1].time, make_date_time(2026, 11, 20, 12, 0, 0));
    EXPECT_EQ(reading.bill->rows[1].cents, 123456);
    // The third transaction has "/" in the income or expense column, a withdrawal of the account's
    // own balance that is neither.
    EXPECT_EQ(reading.bill->rows[2].direction, BillDirection::neutral);
    EXPECT_TRUE(reading.notes.empty());
}

// A number is a day when its format writes one: a section in brackets, a quoted text or an
// escaped letter does not make an amount a day; a day number past 9999 stays a number.
TEST(XlsxSheet, TellsDaysFromAmountsByTheirFormats) {
    // Each format tests one trap. The "d" of [Red], the "day" in quotes and the escaped "h" are
    // letters that would mark a day or a time if they stood bare. Format 31 has no entry in
    // numFmts, so the reader must know it as a built-in day format.
    const std::string styles =
        R"(<styleSheet><numFmts><numFmt numFmtId="176" formatCode="#,##0.00;[Red]\-#,##0.00"/>)"
        R"(<numFmt numFmtId="177" formatCode="&quot;day&quot;0.00\h"/></numFmts>)"
        R"(<cellXfs><xf numFmtId="0"/><xf numFmtId="176"/><xf numFmtId="31"/><xf numFmtId="177"/></cellXfs></styleSheet>)";
    // A cell's s is a position in cellXfs, not a format number: s="2" picks the third xf, whose
    // format is 31. B1 and D1 share that style, so their different results come from the size of
    // the number alone.
    Parts parts = wechat_workbook(
        sheet_of(R"(<row r="1"><c r="A1" s="1"><v>1234.5</v></c><c r="B1" s="2"><v>46346.5</v></c>)"
                 R"(<c r="C1" s="3"><v>5</v></c><c r="D1" s="2"><v>99999999</v></c></row>)"));
    parts[3].second = styles;
    const SheetReading sheet = read_xlsx_sheet(zip_of(parts));
    ASSERT_FALSE(sheet.refusal);
    ASSERT_EQ(sheet.rows.size(), 1u);
    EXPECT_EQ(sheet.rows[0].fields, (std::vector<std::u16string>{u"1234.50", u"2026-11-20 12:00:00",
                                                                 u"5.00", u"99999999.00"}));
}

// A small workbook cannot unpack into gigabytes of cells: cells far to the right are not read, and
// a sheet whose texts grow past the limit is refused.
TEST(XlsxSheet, BoundsTheCellsASmallWorkbookMayUnpackTo) {
    // XFD is column 16384, the last one a sheet can have. Filling each row up to it would make
    // 2000 × 16384, nearly 33 million fields, from a few bytes of XML per row.
    std::string far_right;
    for (int row = 1; row <= 2000; ++row)
        far_right += "<row r=\"" + std::to_string(row) + "\"><c r=\"XFD" + std::to_string(row) +
                     "\"><v>1</v></c></row>";
    const SheetReading sparse = read_xlsx_sheet(zip_of(wechat_workbook(sheet_of(far_right))));
    ASSERT_FALSE(sparse.refusal);
    ASSERT_EQ(sparse.rows.size(), 2000u);
    // The row itself is kept although its one cell is dropped, so the result has 2000 rows without
    // fields.
    EXPECT_TRUE(sparse.rows[0].fields.empty());

    Parts repeated = wechat_workbook();
    // Replaces the shared strings with a single long one, so index 0 is the one valid reference.
    repeated[4].second = "<sst><si><t>" + std::string(100'000, 'x') + "</t></si></sst>";
    // Three rows of 256 cells, each the one string of 100,000 units: 77 million units.
    std::string cells;
    // The cells carry no r attribute and so no column letters; their order alone places them. Each
    // costs a few bytes in the sheet but brings 100,000 units into the result.
    for (int column = 0; column < 256; ++column) cells += "<c t=\"s\"><v>0</v></c>";
    // Three rows are needed: two would come to 51.2 million units, below the 67,108,864 of
    // kLargestWorkbookPart, and the third takes the total to 76.8 million.
    repeated.back().second =
        sheet_of("<row>" + cells + "</row><row>" + cells + "</row><row>" + cells + "</row>");
    const SheetReading grown = read_xlsx_sheet(zip_of(repeated));
    ASSERT_TRUE(grown.refusal);
    EXPECT_EQ(*grown.refusal,
              u"账单工作簿解压后大于 64 MB，不是一份个人账单（可能是压缩炸弹），未导入。");
}

// Workbooks that are not whole or not safe are refused with the reason, and nothing is read.
TEST(XlsxSheet, RefusesWorkbooksThatAreNotWholeOrNotSafe) {
    const std::u16string not_a_workbook = u"账单文件不是完整的 Excel 工作簿（xlsx），未导入。";
    Bytes cut = zip_of(wechat_workbook());
    // A zip keeps its central directory at the end, so the first half has the signature of an
    // archive but no list of its files.
    cut.resize(cut.size() / 2);
    Parts without_sheet = wechat_workbook();
    // Drops sheet1.xml while the workbook and its relationships still name it, so the reference
    // leads nowhere.
    without_sheet.pop_back();
    // The document is well formed and its expansion tiny, so neither the syntax nor the size gives
    // a reason to refuse it; the entity declarations do.
    const std::string laughs =
        R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;">]><worksheet><sheetData><row r="1"><c t="inlineStr"><is><t>&lol2;</t></is></c></row></sheetData></worksheet>)";
    struct Case {
        const char* what;
        Bytes bytes;
        std::u16string refusal;
    };
    // The last case is one byte over the limit. Blanks alone are not well-formed XML either, so
    // getting the size message shows that the size is judged before the content. They also
    // compress to a small archive, as a zip bomb would.
    const Case cases[] = {
        {"a zip cut in half", cut, not_a_workbook},
        {"a zip of other files", zip_of({{"readme.txt", "hello"}}), not_a_workbook},
        {"a workbook without its sheet", zip_of(without_sheet), not_a_workbook},
        {"a sheet that is not well formed", zip_of(wechat_workbook(sheet_of("<row><c>"))),
         not_a_workbook},
        {"a sheet that declares entities", zip_of(wechat_workbook(laughs)), not_a_workbook},
        {"a sheet that unpacks past the limit",
         zip_of(wechat_workbook(std::string(kLargestWorkbookPart + 1, ' '))),
         u"账单工作簿解压后大于 64 MB，不是一份个人账单（可能是压缩炸弹），未导入。"},
    };
    for (const Case& c : cases) {
        // Goes through read_bill, so the sheet reader's reason must reach the caller word for
        // word.
        const BillReading reading = read_bill(c.bytes, {}, make_date(2026, 12, 15));
        EXPECT_FALSE(reading.bill) << c.what;
        // Stops the test before a missing refusal is dereferenced in the next check.
        ASSERT_TRUE(reading.refusal) << c.what;
        EXPECT_EQ(reading.refusal->text, c.refusal) << c.what;
    }
}

}  // namespace
}  // namespace pw
