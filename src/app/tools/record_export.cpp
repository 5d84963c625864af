#include "app/tools/record_export.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/text_encoding.h"

namespace pw {
namespace {

using Row = std::vector<ExportCell>;

ExportCell date_cell(const Date& d) {
    char text[40];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", unsigned{d.year},
                  unsigned{d.month}, unsigned{d.day}, unsigned{d.hour}, unsigned{d.minute},
                  unsigned{d.second});
    return from_utf8(text);
}

ExportCell whole(int64_t value) {
    return value;
}

ExportTable currency_table(const Store& store) {
    ExportTable table{"currencies", {"id", "name", "rate"}, {}};
    for (const Currency& c : store.currencies) table.rows.push_back({whole(c.id), c.name, c.rate});
    return table;
}

ExportTable category_table(const Store& store) {
    ExportTable table{"categories", {"sub_id", "top_id", "name", "reserved"}, {}};
    for (const Category& c : store.categories) {
        table.rows.push_back({whole(c.sub_id), whole(c.top_id), c.name, whole(c.reserved)});
    }
    return table;
}

ExportTable closing_price_table(const Store& store) {
    ExportTable table{"closing_prices", {"code", "name", "price"}, {}};
    for (const ClosingPrice& p : store.closing_prices)
        table.rows.push_back({p.code, p.name, p.price});
    return table;
}

ExportTable fee_schedule_table(const Store& store) {
    ExportTable table{"fee_schedules",
                      {"market_type", "commission_rate", "stamp_tax_rate", "min_commission",
                       "transfer_fee", "surcharge"},
                      {}};
    for (const FeeSchedule& s : store.fee_schedules.records) {
        table.rows.push_back({s.market_type, s.commission_rate, s.stamp_tax_rate, s.min_commission,
                              s.transfer_fee, s.surcharge});
    }
    return table;
}

ExportTable account_table(const Store& store) {
    ExportTable table{
        "accounts",
        {"id", "name", "kind_text", "bank", "phone", "password_memo", "kind", "balance"},
        {}};
    for (const Account& a : store.accounts) {
        table.rows.push_back({whole(a.id), a.name, a.kind_text, a.bank, a.phone, a.password_memo,
                              whole(a.kind), a.balance});
    }
    return table;
}

ExportTable transaction_table(const Store& store) {
    ExportTable table{
        "transactions",
        {"id", "date", "stamp", "account", "other_account", "category", "amount", "other_amount",
         "code", "price", "quantity", "commission", "fees", "realized", "kind", "book", "note"},
        {}};
    for (const Transaction& t : store.journal) {
        table.rows.push_back({whole(t.id), date_cell(t.date), date_cell(t.stamp),
                              whole(t.account ? t.account->id : 0),
                              whole(t.other_account ? t.other_account->id : 0),
                              whole(t.category ? category_key(*t.category) : 0), t.amount,
                              t.other_amount, t.code, t.price, whole(t.quantity), t.commission,
                              t.fees, t.realized, whole(t.kind), whole(t.book), t.note});
    }
    return table;
}

ExportTable memo_table(const Store& store) {
    ExportTable table{"memos",
                      {"id", "start_date", "end_date", "next_date", "periodicity", "advance_days",
                       "finished", "text"},
                      {}};
    for (const Memo& m : store.memos) {
        table.rows.push_back({whole(m.id), date_cell(m.start_date), date_cell(m.end_date),
                              date_cell(m.next_date), whole(m.periodicity), whole(m.advance_days),
                              whole(m.finished), m.text});
    }
    return table;
}

// Shortest text that reads back as the same double.
std::string number_text(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return {text, result.ptr};
}

std::string json_string(const std::u16string& value) {
    std::string quoted = "\"";
    for (const char c : to_utf8(value)) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string json_value(const ExportCell& cell) {
    if (const auto* text = std::get_if<std::u16string>(&cell)) return json_string(*text);
    if (const auto* number = std::get_if<double>(&cell)) {
        return std::isfinite(*number) ? number_text(*number) : "null";
    }
    return std::to_string(std::get<int64_t>(cell));
}

std::string csv_value(const ExportCell& cell) {
    if (const auto* number = std::get_if<double>(&cell)) return number_text(*number);
    if (const auto* whole_number = std::get_if<int64_t>(&cell))
        return std::to_string(*whole_number);
    const std::string text = to_utf8(std::get<std::u16string>(cell));
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void write_json_table(std::ostream& out, const ExportTable& table) {
    out << "  \"" << table.name << "\": [";
    for (size_t r = 0; r < table.rows.size(); ++r) {
        out << (r == 0 ? "\n    {" : ",\n    {");
        for (size_t c = 0; c < table.columns.size(); ++c) {
            out << (c == 0 ? "" : ", ") << '"' << table.columns[c]
                << "\": " << json_value(table.rows[r][c]);
        }
        out << '}';
    }
    out << (table.rows.empty() ? "]" : "\n  ]");
}

}  // namespace

std::vector<ExportTable> export_tables(const Store& store) {
    return {currency_table(store),     category_table(store), closing_price_table(store),
            fee_schedule_table(store), account_table(store),  transaction_table(store),
            memo_table(store)};
}

void write_json(std::ostream& out, const Store& store) {
    out << "{\n  \"has_password\": " << (store.password_check.empty() ? "false" : "true") << ",\n";
    out << "  \"counters\": {\"currencies\": " << store.currencies.counter()
        << ", \"categories\": " << store.categories.counter()
        << ", \"accounts\": " << store.accounts.counter()
        << ", \"transactions\": " << store.journal.counter()
        << ", \"memos\": " << store.memos.counter() << "}";
    for (const ExportTable& table : export_tables(store)) {
        out << ",\n";
        write_json_table(out, table);
    }
    out << "\n}\n";
}

void write_csv(std::ostream& out, const ExportTable& table) {
    for (size_t c = 0; c < table.columns.size(); ++c)
        out << (c == 0 ? "" : ",") << table.columns[c];
    out << "\r\n";
    for (const auto& row : table.rows) {
        for (size_t c = 0; c < row.size(); ++c) out << (c == 0 ? "" : ",") << csv_value(row[c]);
        out << "\r\n";
    }
}

}  // namespace pw
