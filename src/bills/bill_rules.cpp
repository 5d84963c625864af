/*
 * Picks a category for a bill row by looking for keywords in it, and keeps the keywords in a text
 * file. Reading the file puts each line through `set_bill_rule`, so a hand-edited file ends up
 * under the same terms as a rule set in the program: cleaned keywords, one rule for each. The
 * order of the rules is their priority, and writing keeps it.
 */
#include "bills/bill_rules.h"

#include <algorithm>
#include <charconv>

#include "bills/bill_fields.h"
#include "bills/text_lines.h"
#include "common/text_encoding.h"

namespace pw {
namespace {

// 1 MiB; a larger file reads as no rules.
constexpr uint64_t kLargestRulesFile = uint64_t{1} << 20;

}  // namespace

const BillRule* rule_for(const BillRules& rules, const BillRow& row) {
    const auto holds = [&](const BillRule& rule) {
        return row.payee.find(rule.keyword) != std::u16string::npos ||
               row.item.find(rule.keyword) != std::u16string::npos ||
               row.kind.find(rule.keyword) != std::u16string::npos;
    };
    const auto found = std::ranges::find_if(rules, holds);
    // The pointer leads into `rules` and is good only until that vector changes.
    return found == rules.end() ? nullptr : &*found;
}

void set_bill_rule(BillRules& rules, BillRule rule) {
    rule.keyword = line_field(rule.keyword);
    // An empty keyword is found in any text, so such a rule would claim each row that reaches it.
    if (rule.keyword.empty()) return;
    const auto same = std::ranges::find(rules, rule.keyword, &BillRule::keyword);
    if (same != rules.end()) {
        // The rule keeps its place, and so its priority.
        same->category_key = rule.category_key;
        return;
    }
    rules.push_back(std::move(rule));
}

BillRules read_bill_rules(const std::filesystem::path& path) {
    BillRules rules;
    for (const std::u16string_view line : read_text_lines(path, kLargestRulesFile)) {
        const size_t tab = line.find(u'\t');
        if (tab == std::u16string_view::npos) continue;
        const std::string key = to_utf8(trimmed(line.substr(tab + 1)));
        unsigned value = 0;
        const auto [last, error] = std::from_chars(key.data(), key.data() + key.size(), value);
        // The whole text must be a number from 1 to 65535; 65536 would become 0 in the cast.
        if (error != std::errc() || last != key.data() + key.size() || value == 0 || value > 0xFFFF)
            continue;
        set_bill_rule(rules, {std::u16string(line.substr(0, tab)), static_cast<uint16_t>(value)});
    }
    return rules;
}

FileProblem write_bill_rules(const std::filesystem::path& path, const BillRules& rules) {
    std::string text;
    for (const BillRule& rule : rules)
        text += to_utf8(rule.keyword) + "\t" + std::to_string(rule.category_key) + "\n";
    return write_text_file(path, text);
}

}  // namespace pw
