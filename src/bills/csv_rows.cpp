/*
 * Splits text into rows of fields in one pass, one UTF-16 unit at a time, with `quoted` as the
 * only state between units. `line` counts line breaks inside quotes as well, so a row's number
 * matches the text file.
 */
#include "bills/csv_rows.h"

namespace pw {

std::optional<std::vector<CsvRow>> read_csv_rows(std::u16string_view text) {
    std::vector<CsvRow> rows;
    CsvRow row{.line = 1};
    std::u16string field;
    size_t line = 1;
    bool quoted = false;
    const auto end_row = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
        rows.push_back(std::move(row));
        row = {.line = line};
    };
    for (size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (quoted) {
            if (unit == u'"' && at + 1 < text.size() && text[at + 1] == u'"') {
                field += u'"';
                ++at;
            } else if (unit == u'"') {
                quoted = false;
            } else {
                // CR LF counts once, at its LF; a lone CR counts by itself.
                if (unit == u'\n' ||
                    (unit == u'\r' && (at + 1 == text.size() || text[at + 1] != u'\n')))
                    ++line;
                field += unit;
            }
        } else if (unit == u'"') {
            quoted = true;
        } else if (unit == u',') {
            // This comma would open a field past the limit.
            if (row.fields.size() + 1 == kMostCsvFields) return std::nullopt;
            row.fields.push_back(std::move(field));
            field.clear();
        } else if (unit == u'\r' || unit == u'\n') {
            if (unit == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
            ++line;
            // `line` has already moved on, so the new row gets its own starting line.
            end_row();
            if (rows.size() > kMostCsvRows) return std::nullopt;
        } else {
            field += unit;
        }
    }
    // Keeps a last row without a line break, also one whose quote was left open.
    if (!field.empty() || !row.fields.empty() || quoted) end_row();
    return rows;
}

}  // namespace pw
