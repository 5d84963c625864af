/*
 * Turns a bill file into its payments, or into a refusal that says why not. The file is
 * size-checked and loaded, taken as a workbook or as text, cut into rows, and searched for a
 * header that fits a known layout; the rows below it are then read one by one. A bill is read
 * whole or not at all: one unreadable row refuses it, whereas a count that disagrees with the
 * preamble only adds a note. The current date is handed down for statements whose days lack the
 * year.
 */
#include "bills/bill_reader.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "bills/bill_fields.h"
#include "bills/csv_rows.h"
#include "bills/xlsx_sheet.h"
#include "common/number_text.h"
#include "common/text_encoding.h"
#include "store/atomic_file.h"

namespace pw {
namespace {

constexpr std::u16string_view kCaption = u"导入账单";

BillReading refused(std::u16string text) {
    return {.refusal =
                UserMessage{std::move(text), std::u16string(kCaption), MessageIcon::warning}};
}

// Where each column of a layout stands in a header row; none when a required one is missing.
std::optional<std::map<BillColumn, size_t>> columns_in(const CsvRow& row,
                                                       const BillLayout& layout) {
    std::map<BillColumn, size_t> at;
    for (const auto& [column, name] : layout.columns) {
        // The leftmost cell with the name wins, and cells are trimmed first, so padding around a
        // header name does not matter.
        for (size_t field = 0; field < row.fields.size(); ++field)
            if (trimmed(row.fields[field]) == name) {
                at.emplace(column, field);
                break;
            }
    }
    // A missing optional column is no obstacle: it stays out of the map, and field() reads it as
    // empty.
    for (const BillColumn column : layout.required)
        if (!at.contains(column)) return std::nullopt;
    return at;
}

// The count a preamble states: "共123笔记录".
std::optional<size_t> stated_count(std::span<const CsvRow> preamble) {
    for (const CsvRow& row : preamble) {
        for (const std::u16string& field : row.fields) {
            const size_t start = field.find(u"共");
            // When "共" is absent, start is npos and this search finds nothing either, so both can
            // be checked together below. An end right after the start means there is no number
            // between them.
            const size_t end = field.find(u"笔记录", start);
            if (start == std::u16string::npos || end == std::u16string::npos || end == start + 1)
                continue;
            const std::u16string digits = field.substr(start + 1, end - start - 1);
            // With ASCII digits alone left, narrowing each character to char loses nothing. A
            // number too large for size_t fails in from_chars, and the search goes on with the
            // next field.
            if (digits.find_first_not_of(u"0123456789") != std::u16string::npos) continue;
            const std::string ascii(digits.begin(), digits.end());
            size_t count = 0;
            const auto [last, error] =
                std::from_chars(ascii.data(), ascii.data() + ascii.size(), count);
            if (error == std::errc() && last == ascii.data() + ascii.size()) return count;
        }
    }
    return std::nullopt;
}

// A dash line ends the table of the older exports; summary lines follow it.
bool ends_table(const CsvRow& row) {
    // At least three characters, all dashes: "---" ends the table, a lone "-" or an empty first
    // field does not.
    const std::u16string first = row.fields.empty() ? std::u16string() : trimmed(row.fields[0]);
    return first.size() >= 3 && first.find_first_not_of(u'-') == std::u16string::npos;
}

bool is_blank(const CsvRow& row) {
    return std::ranges::all_of(row.fields,
                               [](const std::u16string& field) { return trimmed(field).empty(); });
}

BillDirection direction_of(std::u16string_view text) {
    if (text == u"收入") return BillDirection::income;
    if (text == u"支出") return BillDirection::expense;
    return BillDirection::neutral;  // "不计收支", "/", empty
}

// Keeps a reference to the layout, not a copy, so the layout must outlive the reader.
class RowReader {
  public:
    RowReader(const BillLayout& layout, std::map<BillColumn, size_t> columns, const Date& today)
        : layout_(layout), columns_(std::move(columns)), today_(today) {}

    // The payment of a row, or why it does not read.
    std::optional<BillRow> read(const CsvRow& row, std::u16string& why) const {
        BillRow bill{.kind = field(row, BillColumn::kind),
                     .payee = field(row, BillColumn::payee),
                     .item = field(row, BillColumn::item),
                     .method = field(row, BillColumn::method),
                     .status = field(row, BillColumn::status),
                     .order = field(row, BillColumn::order),
                     .merchant_order = field(row, BillColumn::merchant_order),
                     .note = field(row, BillColumn::note)};
        const std::u16string time = field(row, BillColumn::time);
        const std::optional<Date> day =
            layout_.days_without_year ? read_month_day(time, today_) : read_bill_time(time);
        const std::u16string amount = field(row, BillColumn::amount);
        const std::optional<int64_t> cents = read_cents(amount);
        // One message serves both failures. The time is named when it does not read, even if the
        // amount is bad too; the amount is named only when the time is good.
        if (!day || !cents) {
            why = u"账单第" + count_text(static_cast<long long>(row.line)) + u"行的" +
                  (day ? u"金额“" + amount : u"交易时间“" + time) + u"”无法读取，未导入。";
            return std::nullopt;
        }
        bill.time = *day;
        // The sign is dropped here and lives on in the direction: a bank's -1250 becomes 1250
        // cents with its direction worked out from the signed value.
        bill.cents = *cents < 0 ? -*cents : *cents;
        bill.direction = layout_.source == BillSource::bank
                             ? bank_direction(*cents)
                             : direction_of(field(row, BillColumn::direction));
        // Looks for the word anywhere in the kind, so "商户消费-退款" counts as well as a plain "退款".
        bill.refund = bill.kind.find(u"退款") != std::u16string::npos;
        return bill;
    }

  private:
    // WeChat Pay writes "/" where a field has nothing: it is read as empty.
    std::u16string field(const CsvRow& row, BillColumn column) const {
        const auto at = columns_.find(column);
        // A row may be shorter than its header; the fields it lacks read as empty.
        if (at == columns_.end() || at->second >= row.fields.size()) return {};
        std::u16string text = trimmed(row.fields[at->second]);
        return text == u"/" ? std::u16string() : text;
    }
    BillDirection bank_direction(int64_t cents) const {
        if (cents == 0) return BillDirection::neutral;
        // On an ordinary account -500 is not above zero and neither is spending, so the two agree
        // and it is an expense; +500 is an income. On a credit card's statement +500 is the
        // expense.
        return (cents > 0) == layout_.spending_is_positive ? BillDirection::expense
                                                           : BillDirection::income;
    }

    const BillLayout& layout_;
    std::map<BillColumn, size_t> columns_;
    Date today_;
};

}  // namespace

std::optional<std::u16string> bill_text(std::span<const uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The mark settles the encoding: if the rest is not valid UTF-8, the text is refused without a
    // try at GB18030.
    if (text.starts_with("\xEF\xBB\xBF")) return decode_strictly(text.substr(3), "UTF-8");
    // UTF-8 has to be tried before GB18030. Chinese text in GB18030 seldom passes as strict UTF-8,
    // but many UTF-8 bytes also decode as GB18030, into the wrong characters.
    if (std::optional<std::u16string> utf8 = decode_strictly(text, "UTF-8")) return utf8;
    return decode_strictly(text, "GB18030");
}

BillReading read_bill(std::span<const uint8_t> bytes, const std::vector<BankColumns>& banks,
                      const Date& today) {
    // An xlsx workbook is a zip archive, so the content decides, not the file's extension.
    if (looks_like_zip(bytes)) {
        SheetReading sheet = read_xlsx_sheet(bytes);
        if (sheet.refusal) return refused(std::move(*sheet.refusal));
        return read_bill_rows(sheet.rows, banks, today);
    }
    const std::optional<std::u16string> text = bill_text(bytes);
    if (!text) return refused(u"账单文件的编码无法识别：既不是 UTF-8，也不是 GB18030，未导入。");
    const std::optional<std::vector<CsvRow>> rows = read_csv_rows(*text);
    if (!rows) return refused(u"账单的行数或列数超出个人账单的范围，未导入。");
    return read_bill_rows(*rows, banks, today);
}

BillReading read_bill_rows(const std::vector<CsvRow>& rows, const std::vector<BankColumns>& banks,
                           const Date& today) {
    // A copy, as the banks are added to it. The apps' layouts stand first and win when a row fits
    // one of them and a bank's too.
    std::vector<BillLayout> layouts = payment_app_layouts();
    for (const BankColumns& bank : banks) layouts.push_back(bank_layout(bank));
    for (size_t header = 0; header < rows.size(); ++header) {
        for (const BillLayout& layout : layouts) {
            std::optional<std::map<BillColumn, size_t>> columns = columns_in(rows[header], layout);
            if (!columns) continue;
            BillReading reading{.bill = BillFile{.source = layout.source, .name = layout.name}};
            const RowReader reader(layout, std::move(*columns), today);
            // The table runs to a dash line or the last row. A header with nothing below it gives
            // a bill without rows, not a refusal.
            for (size_t at = header + 1; at < rows.size() && !ends_table(rows[at]); ++at) {
                if (is_blank(rows[at])) continue;
                std::u16string why;
                std::optional<BillRow> row = reader.read(rows[at], why);
                if (!row) return refused(std::move(why));
                reading.bill->rows.push_back(std::move(*row));
            }
            // Only the rows above the header are searched. If they state 3 and 2 were read, the
            // bill is still returned, with a warning.
            const std::optional<size_t> stated = stated_count(std::span(rows).first(header));
            if (stated && *stated != reading.bill->rows.size()) {
                reading.notes.push_back(
                    {u"账单上写着共" + count_text(static_cast<long long>(*stated)) +
                         u"笔记录，读到" +
                         count_text(static_cast<long long>(reading.bill->rows.size())) + u"笔。",
                     std::u16string(kCaption), MessageIcon::warning});
            }
            return reading;
        }
    }
    return refused(u"没有找到支付宝、微信支付或已设置的银行账单的表头，不是可导入的账单，未导入。");
}

BillReading read_bill_file(const std::filesystem::path& path, const std::vector<BankColumns>& banks,
                           const Date& today) {
    // With an error code, file_size does not throw. If the size cannot be had, the read below is
    // left to fail and give the refusal.
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kLargestBillSize)
        return refused(u"账单文件大于 20 MB，不是一份个人账单，未导入。");
    const std::optional<FileBytes> bytes = read_whole_file(path, kLargestBillSize);
    if (!bytes) return refused(u"无法读取账单文件，未导入。");
    return read_bill(bytes->bytes(), banks, today);
}

}  // namespace pw
