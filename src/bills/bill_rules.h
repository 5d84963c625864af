#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bills/bill_row.h"
#include "store/atomic_file.h"

namespace pw {

// A rule the user made while importing: a word of the payee, the item or the bill's kind of
// payment, and the category (by key) the payments that hold it go to.
struct BillRule {
    std::u16string keyword;
    uint16_t category_key = 0;

    friend bool operator==(const BillRule&, const BillRule&) = default;
};
using BillRules = std::vector<BillRule>;

// The first rule whose keyword the row's payee, item or kind holds; none when no rule does.
const BillRule* rule_for(const BillRules& rules, const BillRow& row);

// Sets the rule of a keyword, replacing one the keyword had; a blank keyword makes no rule.
void set_bill_rule(BillRules& rules, BillRule rule);

// The rules are kept in the data folder as UTF-8 lines "keyword<TAB>category key", which a user
// may edit; a line that does not read is skipped. No file: no rules.
BillRules read_bill_rules(const std::filesystem::path& path);
FileProblem write_bill_rules(const std::filesystem::path& path, const BillRules& rules);

}  // namespace pw
