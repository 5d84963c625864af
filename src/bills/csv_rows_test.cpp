/*
 * Checks the splitting of fields and rows, the line number kept with each row, and the two size
 * limits. Expected rows are written as plain lists of fields, and line numbers have a test of
 * their own.
 */
#include "bills/csv_rows.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

using Fields = std::vector<std::u16string>;

std::vector<Fields> fields_of(std::u16string_view text) {
    std::vector<Fields> rows;
    const std::optional<std::vector<CsvRow>> read = read_csv_rows(text);
    EXPECT_TRUE(read);
    // The check of `read` keeps the loop from touching rows that were refused; the expectation
    // above reports the failure but does not stop the helper.
    for (size_t at = 0; read && at < read->size(); ++at) rows.push_back((*read)[at].fields);
    return rows;
}

TEST(CsvRows, SplitsFieldsAndRowsAsExportsWriteThem) {
    struct Case {
        const char* what;
        std::u16string_view text;
        std::vector<Fields> rows;
    };
    const Case cases[] = {
        {"plain, LF", u"a,b\nc,d\n", {{u"a", u"b"}, {u"c", u"d"}}},
        {"CR LF and no last break", u"a,b\r\nc,d", {{u"a", u"b"}, {u"c", u"d"}}},
        {"CR alone", u"a\rb\r", {{u"a"}, {u"b"}}},
        {"a trailing comma gives an empty field",
         u"交易时间,金额,\n",
         {{u"交易时间", u"金额", u""}}},
        {"quoted commas and doubled quotes",
         u"\"1,234.56\",\"say \"\"hi\"\"\"\n",
         {{u"1,234.56", u"say \"hi\""}}},
        {"a quoted line break stays in its field",
         u"\"a\r\nb\",c\nd\n",
         {{u"a\r\nb", u"c"}, {u"d"}}},
        {"a blank line is one empty field", u"a\n\nb\n", {{u"a"}, {u""}, {u"b"}}},
        {"padding is kept for the reader to trim", u" a ,b\t\n", {{u" a ", u"b\t"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(fields_of(c.text), c.rows) << c.what;
}

// Messages name the line a row starts on, also after a field that spans lines.
TEST(CsvRows, NumbersEachRowByTheLineItStartsOn) {
    const std::vector<CsvRow> rows = read_csv_rows(u"a\r\n\"b\r\nc\"\r\nd\ne\r").value();
    std::vector<size_t> lines;
    for (const CsvRow& row : rows) lines.push_back(row.line);
    EXPECT_EQ(lines, (std::vector<size_t>{1, 2, 4, 5}));
}

// Text of more rows, or of wider rows, than any bill is not held.
TEST(CsvRows, RefusesMoreRowsOrFieldsThanABillHas) {
    // 255 commas make 256 fields, the most allowed; one more comma makes 257.
    std::u16string wide(kMostCsvFields - 1, u',');
    EXPECT_TRUE(read_csv_rows(wide + u"\n"));
    EXPECT_FALSE(read_csv_rows(wide + u",\n"));
    std::u16string tall;
    // Exactly 200,000 rows pass, and the row added below is the first too many.
    for (size_t row = 0; row < kMostCsvRows; ++row) tall += u"a\n";
    EXPECT_TRUE(read_csv_rows(tall));
    EXPECT_FALSE(read_csv_rows(tall + u"a\n"));
}

}  // namespace
}  // namespace pw
