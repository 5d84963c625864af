/*
 * Reads and writes the text file that holds the column names of each bank's bills. Reading splits
 * a line at its tabs, takes the first seven fields by position and looks for flags in the rest;
 * writing produces the same shape, so what was written reads back equal. Lines pass through
 * set_bank_columns, which keeps one entry per bank.
 */
#include "bills/bank_mappings.h"

#include <algorithm>

#include "bills/bill_fields.h"
#include "bills/text_lines.h"
#include "common/text_encoding.h"

namespace pw {
namespace {

constexpr uint64_t kLargestMappingsFile = uint64_t{1} << 20;
constexpr std::u16string_view kSpendingPositive = u"spending-positive";
constexpr std::u16string_view kNoYear = u"no-year";

// Empty fields are kept because the position tells what a field means: "a\t\tb" gives three
// fields, the middle one empty.
std::vector<std::u16string> split_at_tabs(std::u16string_view line) {
    std::vector<std::u16string> fields;
    size_t start = 0;
    for (size_t tab = line.find(u'\t'); tab != std::u16string_view::npos;
         start = tab + 1, tab = line.find(u'\t', start))
        fields.push_back(trimmed(line.substr(start, tab - start)));
    fields.push_back(trimmed(line.substr(start)));
    return fields;
}

}  // namespace

void set_bank_columns(std::vector<BankColumns>& banks, BankColumns columns) {
    const auto same = std::ranges::find(banks, columns.bank, &BankColumns::bank);
    // The replaced bank keeps its place, so the order of the list and of the written file does not
    // change.
    if (same != banks.end()) {
        *same = std::move(columns);
        return;
    }
    banks.push_back(std::move(columns));
}

std::vector<BankColumns> read_bank_columns(const std::filesystem::path& path) {
    std::vector<BankColumns> banks;
    for (const std::u16string_view line : read_text_lines(path, kLargestMappingsFile)) {
        std::vector<std::u16string> fields = split_at_tabs(line);
        // A short line is filled up with empty fields, so that the seven names can be indexed and
        // begin() + 7 is valid; a longer line keeps its flags.
        fields.resize(std::max<size_t>(fields.size(), 7));
        if (fields[0].empty() || fields[1].empty() || fields[2].empty()) continue;
        const auto flagged = [&](std::u16string_view flag) {
            // The search starts at the eighth field: flags may come in either order, and a column
            // that happens to be headed "no-year" is not taken for one.
            return std::find(fields.begin() + 7, fields.end(), flag) != fields.end();
        };
        set_bank_columns(banks, {.bank = fields[0],
                                 .time = fields[1],
                                 .amount = fields[2],
                                 .payee = fields[3],
                                 .kind = fields[4],
                                 .item = fields[5],
                                 .note = fields[6],
                                 .spending_is_positive = flagged(kSpendingPositive),
                                 .days_without_year = flagged(kNoYear)});
    }
    return banks;
}

FileProblem write_bank_columns(const std::filesystem::path& path,
                               const std::vector<BankColumns>& banks) {
    std::string text;
    for (const BankColumns& bank : banks) {
        // Seven names are written even when some are empty, which keeps the flags from the eighth
        // field on. The note gets no tab, since each flag brings its own.
        for (const std::u16string* name : {&bank.bank, &bank.time, &bank.amount, &bank.payee,
                                           &bank.kind, &bank.item, &bank.note})
            text += to_utf8(line_field(*name)) + (name == &bank.note ? "" : "\t");
        if (bank.spending_is_positive) text += "\t" + to_utf8(kSpendingPositive);
        if (bank.days_without_year) text += "\t" + to_utf8(kNoYear);
        text += "\n";
    }
    return write_text_file(path, text);
}

}  // namespace pw
