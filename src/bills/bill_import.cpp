/*
 * Plans the import of a bill and books the plan into the journal. plan_import gives each row a
 * category, a state and a check mark, using the numbers in store.entry_origins to find what was
 * imported before, and then matches refunds to payments within the plan. book_import creates
 * entries for the rows that pass is_booked and stores their numbers in entry_origins, where the
 * next plan finds them; both sides must therefore agree on the separator and the length limit. The
 * plan points to categories of the store, which must stay in place until it is booked.
 */
#include "bills/bill_import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "common/number_text.h"
#include "common/text.h"
#include "household/categories.h"
#include "household/entries.h"
#include "store/collection_limits.h"
#include "store/file_layout.h"

namespace pw {
namespace {

// What the data file keeps of a number: an Alipay number is 28 to 32 digits.
constexpr size_t kMostNumberUnits = layout::additions::kMostNumberUnits;

Category* category_named(CategoryList& categories, std::u16string_view name) {
    for (Category& category : categories)
        if (category.name == name) return &category;
    return nullptr;
}

// A rule whose category is no longer in the list falls through to the default by direction; a
// neutral row gets the expense default. The answer is null when that default is missing too, so
// callers must not count on a category.
Category* category_of(Store& store, const BillRules& rules, const BillRow& row,
                      BillDirection direction) {
    if (const BillRule* rule = rule_for(rules, row))
        if (Category* category = find_category(store.categories, rule->category_key))
            return category;
    return category_named(store.categories,
                          direction == BillDirection::income ? u"其它收入" : u"其它支出");
}

// The day numbers of the journal's entries imported from Alipay or WeChat Pay, by amount in
// cents: a bank's row of the same amount a day apart is most likely the same payment.
std::multimap<int64_t, int64_t> payment_app_entries(const Store& store) {
    std::multimap<int64_t, int64_t> days_by_cents;
    for (const Transaction& record : store.journal) {
        const auto origin = store.entry_origins.find(record.id);
        if (origin == store.entry_origins.end() ||
            origin->second.source == static_cast<uint8_t>(BillSource::bank))
            continue;
        // Amounts are stored as doubles, so the product is rounded and not cut: 0.29 * 100 comes
        // out just below 29 and would otherwise become 28 cents. The sign is dropped because bill
        // rows are looked up by their plain amount.
        days_by_cents.emplace(std::llround(std::fabs(record.amount) * 100),
                              day_number(record.date));
    }
    return days_by_cents;
}

bool has_entry_near(const std::multimap<int64_t, int64_t>& entries, const BillRow& row) {
    const auto [first, last] = entries.equal_range(row.cents);
    const int64_t day = day_number(row.time);
    // For a row of December 2, entries of December 1, 2 and 3 count as near.
    return std::any_of(first, last,
                       [&](const auto& entry) { return std::llabs(entry.second - day) <= 1; });
}

// The payments of a bill by their numbers and their merchants' numbers, for matching refunds.
struct PaymentIndex {
    // The pointers lead into the plan's rows, so the vector must not grow or be reordered while
    // the index is in use. emplace keeps the first payment when a number occurs twice.
    std::unordered_map<std::u16string, ImportRow*> by_order, by_merchant_order;

    explicit PaymentIndex(std::vector<ImportRow>& rows) {
        for (ImportRow& row : rows) {
            if (row.row.refund || row.direction != BillDirection::expense) continue;
            if (!row.row.order.empty()) by_order.emplace(row.row.order, &row);
            if (!row.row.merchant_order.empty())
                by_merchant_order.emplace(row.row.merchant_order, &row);
        }
    }
};

// The payment a refund gives money back for: Alipay numbers a refund after its payment ("…002"
// and "…002_1"); WeChat Pay keeps the merchant's number, or, failing that, the latest earlier
// payment to the same payee of at least the refund is taken.
ImportRow* payment_of(std::vector<ImportRow>& rows, const PaymentIndex& index,
                      const ImportRow& refund, BillSource source) {
    const BillRow& given = refund.row;
    // A payment's number is kept to the length the data file keeps.
    for (size_t length = std::min(given.order.size(), kMostNumberUnits + 1); length-- > 1;) {
        const auto found = index.by_order.find(given.order.substr(0, length));
        if (found != index.by_order.end()) return found->second;
    }
    if (!given.merchant_order.empty()) {
        const auto found = index.by_merchant_order.find(given.merchant_order);
        // A merchant number that is given but unknown ends the search; the payee is not tried,
        // since it could point to another purchase.
        if (found == index.by_merchant_order.end()) return nullptr;
        const BillRow& paid = found->second->row;
        // The amount compared is the one in the bill, not the one already lowered by other
        // refunds.
        const bool fits = paid.payee == given.payee && paid.cents >= given.cents &&
                          day_number(paid.time) <= day_number(given.time);
        return fits ? found->second : nullptr;
    }
    if (source != BillSource::wechat) return nullptr;
    ImportRow* latest = nullptr;
    for (ImportRow& candidate : rows) {
        const BillRow& paid = candidate.row;
        if (!paid.refund && candidate.direction == BillDirection::expense && !paid.payee.empty() &&
            paid.payee == given.payee && paid.cents >= given.cents &&
            day_number(paid.time) <= day_number(given.time) &&
            (!latest || day_number(paid.time) >= day_number(latest->row.time)))
            latest = &candidate;
    }
    return latest;
}

// Ends in one of two ways. Netted out, the payment shrinks and the refund is left unchecked;
// otherwise the refund stays as an income of its own, in the payment's category if one was found.
void take_refund(std::vector<ImportRow>& rows, const PaymentIndex& index, ImportRow& refund,
                 BillSource source, RefundHandling handling, Store& store, const BillRules& rules) {
    ImportRow* payment = payment_of(rows, index, refund, source);
    refund.direction = BillDirection::income;
    refund.state = ImportState::entry;
    refund.checked = true;
    // A payment booked by an earlier import keeps its amount: its refund comes in as an income.
    if (payment && handling == RefundHandling::net_out &&
        payment->state != ImportState::already_imported) {
        // A payment of 5000 cents with a refund of 2000 stays as 3000. Refunds that exceed it stop
        // at 0, and the payment is then unchecked because there is nothing left to book.
        payment->cents = std::max<int64_t>(0, payment->cents - refund.row.cents);
        payment->checked = payment->checked && payment->cents > 0;
        // The refund gets no entry, so its number travels with the payment; numbers_of stores
        // both, and a later import recognizes the refund too.
        payment->netted_refunds.push_back(refund.row.order);
        refund.state = ImportState::refund_netted;
        refund.checked = false;
        refund.category = payment->category;
        return;
    }
    refund.category =
        payment ? payment->category : category_of(store, rules, refund.row, BillDirection::income);
}

// The numbers a booked row is known by: its payment's, then those of the refunds taken off it.
std::u16string numbers_of(const ImportRow& row) {
    std::u16string numbers = row.row.order;
    for (const std::u16string& refund : row.netted_refunds) numbers += u'\n' + refund;
    return first_units(numbers, kMostNumberUnits);
}

std::u16string note_of(const BillRow& row) {
    std::u16string note = row.payee;
    // An item of "/" or one that repeats the payee adds nothing. Payee "美团" with item "午餐" gives
    // "美团 午餐".
    if (!row.item.empty() && row.item != u"/" && row.item != row.payee)
        note += (note.empty() ? u"" : u" ") + row.item;
    return first_units(note, layout::transaction::kNoteUnits);
}

EntryInputs entry_of(const ImportRow& row, Account& account) {
    EntryInputs inputs{.date = row.row.time,
                       .account = &account,
                       .amount = static_cast<double>(row.cents) / 100,
                       .note = note_of(row.row)};
    // A neutral row becomes a transfer and uses the target and direction instead of a category.
    if (row.direction == BillDirection::neutral) {
        inputs.kind = EntryKind::transfer;
        inputs.target = row.transfer_to;
        inputs.direction = row.transfer_direction;
    } else {
        inputs.kind =
            row.direction == BillDirection::income ? EntryKind::income : EntryKind::expense;
        inputs.category = row.category;
    }
    return inputs;
}

}  // namespace

ImportPlan plan_import(const BillFile& bill, Store& store, const BillRules& rules,
                       RefundHandling refunds) {
    std::set<std::u16string> imported;
    for (const auto& [id, origin] : store.entry_origins)
        if (origin.source == static_cast<uint8_t>(bill.source))
            for (size_t start = 0; start <= origin.numbers.size();) {
                const size_t end =
                    std::min(origin.numbers.find(u'\n', start), origin.numbers.size());
                imported.insert(origin.numbers.substr(start, end - start));
                start = end + 1;
            }
    // The entries of the payment apps are gathered for a bank's bill alone, as no other source is
    // compared with them.
    const std::multimap<int64_t, int64_t> app_entries = bill.source == BillSource::bank
                                                            ? payment_app_entries(store)
                                                            : std::multimap<int64_t, int64_t>();
    ImportPlan plan{.source = bill.source};
    plan.rows.reserve(bill.rows.size());
    for (const BillRow& row : bill.rows) {
        // The checks that follow overwrite one another, so the last that applies wins: already
        // imported over likely duplicate, over not paid, over neutral. A closed payment whose
        // number is known thus shows as already imported.
        ImportRow entry{.row = row, .cents = row.cents, .direction = row.direction};
        entry.category = category_of(store, rules, row, row.direction);
        if (row.direction == BillDirection::neutral) entry.state = ImportState::neutral;
        if (row.status.find(u"关闭") != std::u16string::npos ||
            row.status.find(u"失败") != std::u16string::npos)
            entry.state = ImportState::not_paid;
        if (bill.source == BillSource::bank && has_entry_near(app_entries, row))
            entry.state = ImportState::likely_duplicate;
        // The number is cut with the same limit as in numbers_of, so one too long for the data
        // file is still recognized. Rows without a number cannot be found this way.
        if (!row.order.empty() && imported.contains(first_units(row.order, kMostNumberUnits)))
            entry.state = ImportState::already_imported;
        entry.checked = entry.state == ImportState::entry;
        plan.rows.push_back(std::move(entry));
    }
    // Built after the last row is added, because it holds pointers to them. The refunds come in a
    // second pass, since a refund may stand before its payment in the bill.
    const PaymentIndex index(plan.rows);
    // A refund the bank shows of an app's payment stays a likely duplicate.
    for (ImportRow& row : plan.rows)
        if (row.row.refund &&
            (row.state == ImportState::entry || row.state == ImportState::neutral))
            take_refund(plan.rows, index, row, bill.source, refunds, store, rules);
    return plan;
}

// The one test for what gets booked: import_totals and book_import both use it, so the totals
// agree with what is attempted. A checked neutral row does not count until it has an account to
// transfer to.
bool is_booked(const ImportRow& row) {
    return row.checked && row.cents > 0 &&
           (row.direction != BillDirection::neutral || row.transfer_to != nullptr);
}

ImportTotals import_totals(const ImportPlan& plan) {
    ImportTotals totals;
    for (const ImportRow& row : plan.rows) {
        if (!is_booked(row)) continue;
        // Transfers count as entries but add to neither sum.
        ++totals.entries;
        if (row.direction == BillDirection::income) totals.income += row.cents;
        if (row.direction == BillDirection::expense) totals.expense += row.cents;
    }
    return totals;
}

BookingOutcome book_import(Store& store, const ImportPlan& plan, Account& account) {
    const size_t wanted = import_totals(plan).entries;
    // The inner min keeps the unsigned difference from wrapping if the journal holds more than
    // kMaxRecords; the room is then 0.
    const size_t room = kMaxRecords - std::min(kMaxRecords, store.journal.size());
    // Tested before the first entry is made, so a bill that does not fit leaves the store
    // untouched instead of half imported.
    if (wanted > room) {
        const auto count = [](size_t n) { return count_text(static_cast<long long>(n)); };
        return {.refusal =
                    UserMessage{u"日记账最多记 65535 条记录，现有 " + count(store.journal.size()) +
                                    u" 条，还能记入 " + count(room) + u" 条；这份账单要记入 " +
                                    count(wanted) + u" 条，未导入。",
                                u"导入账单", MessageIcon::warning}};
    }
    BookingOutcome outcome;
    for (const ImportRow& row : plan.rows) {
        if (!is_booked(row)) continue;
        const Transaction* entry = create_entry(store, entry_of(row, account));
        // Entries made before this point stay in the store, and booked tells how many there are.
        if (!entry) break;
        ++outcome.booked;
        if (!row.row.order.empty())
            store.entry_origins[entry->id] = {static_cast<uint8_t>(plan.source), numbers_of(row)};
    }
    return outcome;
}

std::u16string import_step_name(const BillFile& bill, size_t booked) {
    return u"导入 " + bill.name + u" " + grouped_count_text(static_cast<long long>(booked)) + u"条";
}

}  // namespace pw
