#include "startup/step_name.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "common/number_text.h"
#include "securities_reports/activity_text.h"
#include "store/byte_fields.h"
#include "store/file_layout.h"
#include "store/record_codec.h"

namespace pw {
namespace {

using Record = std::span<const uint8_t>;

// How the records of a table are told apart and compared: by the bytes of their key at their
// start, and by all their bytes but a field that follows other records (an account's balance, a
// memo's place in the text area) or is renewed at every load (a journal record's stamp).
struct TableRule {
    int table;
    std::u16string_view what;
    uint32_t key_size;
    uint32_t ignored_from = 0;
    uint32_t ignored_to = 0;
};

constexpr TableRule kJournalRule{layout::transactions, u"", 4, layout::transaction::kStamp,
                                 layout::transaction::kStamp + layout::kDateSize};
constexpr TableRule kRules[] = {
    // In the order that names a change. Accounts lead: an account deleted with its records, or
    // opened with its opening funds, is named by the account; a record changes no account but
    // its balance, which does not count.
    {layout::accounts, u"帐户", 4, layout::account::kBalance, layout::account::kBalance + 8},
    kJournalRule,
    {layout::categories, u"类别", 4},
    {layout::memos, u"记事", 4, layout::memo::kTextOffset, layout::memo::kTextOffset + 4},
    {layout::currencies, u"货币", 4},
    {layout::closing_prices, u"收盘价", 2 * layout::closing_price::kCodeUnits},
    {layout::fee_schedules, u"费率", 2 * layout::fee_schedule::kMarketTypeUnits},
};

// The records of one table that the change put in, took out or changed; records carried along
// unchanged do not count.
struct Touched {
    std::vector<Record> added, removed, changed;  // changed: as they are after

    size_t count() const { return added.size() + removed.size() + changed.size(); }
    // "新建", "删除" or "修改", and the first record of the kind that leads.
    std::optional<std::pair<std::u16string_view, Record>> lead() const {
        if (!added.empty()) return std::pair{u"新建", added.front()};
        if (!removed.empty()) return std::pair{u"删除", removed.front()};
        if (!changed.empty()) return std::pair{u"修改", changed.front()};
        return std::nullopt;
    }
};

// The changes of one part: a table changed in several places has a run for each.
using PartRuns = std::span<const PartChange>;

// The records the runs took out (`taken_out`) or put in.
std::vector<Record> records_of(PartRuns runs, size_t size, bool taken_out) {
    std::vector<Record> records;
    for (const PartChange& run : runs) {
        const std::vector<uint8_t>& bytes = taken_out ? run.old_bytes : run.new_bytes;
        for (size_t at = 0; at + size <= bytes.size(); at += size)
            records.push_back(std::span(bytes).subspan(at, size));
    }
    return records;
}

// The bytes of a record's key, as a key of a hash map.
std::string_view key_of(Record record, const TableRule& rule) {
    return {reinterpret_cast<const char*>(record.data()), rule.key_size};
}

// Records are matched by key through hash maps: an entry moved from the journal's start to its
// end (its date changed) puts every record between in the change.
Touched touched_records(PartRuns runs, const TableRule& rule) {
    const size_t size = layout::kRecordSizes[rule.table];
    const std::vector<Record> before = records_of(runs, size, true);
    const std::vector<Record> after = records_of(runs, size, false);
    const auto by_key = [&](const std::vector<Record>& records) {
        std::unordered_map<std::string_view, Record> map(records.size());
        for (const Record record : records) map.emplace(key_of(record, rule), record);
        return map;
    };
    const std::unordered_map<std::string_view, Record> old_records = by_key(before);
    const std::unordered_map<std::string_view, Record> new_records = by_key(after);
    const auto same = [&](Record a, Record b) {
        return std::equal(a.begin(), a.begin() + rule.ignored_from, b.begin()) &&
               std::equal(a.begin() + rule.ignored_to, a.end(), b.begin() + rule.ignored_to);
    };
    Touched touched;
    for (const Record record : after) {
        const auto old = old_records.find(key_of(record, rule));
        if (old == old_records.end()) {
            touched.added.push_back(record);
        } else if (!same(old->second, record)) {
            touched.changed.push_back(record);
        }
    }
    for (const Record record : before) {
        if (!new_records.contains(key_of(record, rule))) touched.removed.push_back(record);
    }
    return touched;
}

// "支出 35.50 餐饮", "转帐 200.00 工资卡".
std::u16string household_entry(const StoredTransaction& stored, const Store& after) {
    static constexpr std::u16string_view kKinds[] = {u"", u"收入", u"支出", u"转帐"};
    const Transaction& record = stored.record;
    std::u16string name(record.kind < std::size(kKinds) ? kKinds[record.kind] : u"记录");
    name += u" " + money_text(std::fabs(record.amount));
    if (record.kind == household_kind::transfer) {
        if (const Account* other = after.accounts.find(stored.other_account_id))
            name += u" " + other->name;
    } else if (const Category* category = after.categories.find(stored.category_key)) {
        name += u" " + category->name;
    }
    return name;
}

// "买入股票 600000 1000股", "资金划入 5000.00".
std::u16string securities_record(const Transaction& record) {
    std::u16string name(activity_text(record.kind));
    if (!record.code.empty()) name += u" " + record.code;
    // A sale stores its units below zero; the name counts them.
    if (record.quantity != 0) return name + u" " + count_text(std::llabs(record.quantity)) + u"股";
    const double money = record.other_amount != 0 ? record.other_amount : record.amount;
    return name + u" " + money_text(std::fabs(money));
}

// What names the lead record of a table.
std::u16string record_text(int table, Record record, const Store& after) {
    switch (table) {
        case layout::transactions: {
            const StoredTransaction stored = decode_transaction(record);
            return stored.record.book == static_cast<uint16_t>(Book::securities)
                       ? securities_record(stored.record)
                       : household_entry(stored, after);
        }
        case layout::accounts:
            return decode_account(record).name;
        case layout::categories:
            return decode_category(record).name;
        case layout::memos: {
            // A memo's text lies apart from its record: a deleted memo goes unnamed.
            const Memo* memo = after.memos.find(decode_memo(record).record.id);
            if (!memo) return {};
            return memo->text.substr(0, std::min(memo->text.find(u'\r'), size_t{10}));
        }
        case layout::currencies:
            return decode_currency(record).name;
        case layout::closing_prices:
            return decode_closing_price(record).code;
        case layout::fee_schedules:
            return decode_fee_schedule(record).market_type;
    }
    return {};
}

std::optional<std::u16string> table_name(PartRuns runs, const TableRule& rule, const Store& after) {
    const Touched touched = touched_records(runs, rule);
    if (touched.count() > 1 && rule.table == layout::closing_prices)
        return u"导入 收盘价 " + grouped_count_text(static_cast<long long>(touched.count())) + u"条";
    if (touched.added.size() > 1 && rule.table == layout::transactions)
        return u"新建 " + grouped_count_text(static_cast<long long>(touched.added.size())) + u"条记录";
    const auto lead = touched.lead();
    if (!lead) return std::nullopt;
    std::u16string name(lead->first);
    for (const std::u16string& part :
         {std::u16string(rule.what), record_text(rule.table, lead->second, after)})
        if (!part.empty()) name += u" " + part;
    return name;
}

// The password is the one record the header holds.
std::optional<std::u16string> password_name(const PartChange& header) {
    if (header.old_bytes.size() < layout::kHeaderSize ||
        header.new_bytes.size() < layout::kHeaderSize)
        return std::nullopt;
    const auto check_of = [](const std::vector<uint8_t>& bytes) {
        return get_text(bytes, layout::kPasswordCheckOffset, layout::kPasswordCheckUnits);
    };
    const std::u16string before = check_of(header.old_bytes);
    const std::u16string now = check_of(header.new_bytes);
    if (before == now) return std::nullopt;
    if (before.empty()) return u"设置 密码";
    return now.empty() ? u"取消 密码" : u"修改 密码";
}

// The runs of a table's part, none when the step left it alone.
PartRuns runs_of(const ChangeStep& step, const TableRule& rule) {
    const auto of_table = [&](const PartChange& c) { return c.part == 1 + rule.table; };
    const auto first = std::find_if(step.changes.begin(), step.changes.end(), of_table);
    return {first, std::find_if_not(first, step.changes.end(), of_table)};
}

}  // namespace

std::u16string step_name(const ChangeStep& step, const Store& after) {
    for (const TableRule& rule : kRules) {
        const PartRuns runs = runs_of(step, rule);
        if (runs.empty()) continue;
        if (std::optional<std::u16string> name = table_name(runs, rule, after)) return *name;
    }
    if (!step.changes.empty() && step.changes.front().part == kHeaderPart) {
        if (std::optional<std::u16string> name = password_name(step.changes.front())) return *name;
    }
    return u"修改 数据";
}

std::optional<uint32_t> step_record_id(const ChangeStep& step) {
    const auto lead = touched_records(runs_of(step, kJournalRule), kJournalRule).lead();
    if (!lead) return std::nullopt;
    return get_u32(lead->second, layout::transaction::kId);
}

}  // namespace pw
