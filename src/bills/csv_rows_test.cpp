#include "bills/csv_rows.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

using Fields = std::vector<std::u16string>;

std::vector<Fields> fields_of(std::u16string_view text) {
    std::vector<Fields> rows;
    for (const CsvRow& row : read_csv_rows(text)) rows.push_back(row.fields);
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
    const std::vector<CsvRow> rows = read_csv_rows(u"a\r\n\"b\r\nc\"\r\nd\ne\r");
    std::vector<size_t> lines;
    for (const CsvRow& row : rows) lines.push_back(row.line);
    EXPECT_EQ(lines, (std::vector<size_t>{1, 2, 4, 5}));
}

}  // namespace
}  // namespace pw
