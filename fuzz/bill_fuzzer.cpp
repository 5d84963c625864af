// Any bytes as a bill: reading must end with a bill or a refusal, never both, every row of an
// amount of at least zero; planning and booking what was read must keep the journal's limit.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "accounts/accounts.h"
#include "bills/bill_import.h"
#include "bills/bill_reader.h"
#include "household/categories.h"
#include "store/collection_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pw;
    const std::vector<BankColumns> banks = {
        {.bank = u"银行", .time = u"日期", .amount = u"金额", .payee = u"对方"},
        {.bank = u"卡",
         .time = u"交易日",
         .amount = u"人民币金额",
         .spending_is_positive = true,
         .days_without_year = true}};
    const BillReading reading = read_bill(std::span(data, size), banks, make_date(2026, 12, 15));
    if (reading.bill.has_value() == reading.refusal.has_value()) std::abort();
    if (!reading.bill) return 0;
    for (const BillRow& row : reading.bill->rows)
        if (row.cents < 0) std::abort();
    Store store;
    create_default_categories(store.categories);
    Account* account = add_account(store.accounts, {.name = u"现金", .kind = 1});
    const ImportPlan plan = plan_import(*reading.bill, store, {{u"a", 13}});
    const BookingOutcome booked = book_import(store, plan, *account);
    if (store.journal.size() > kMaxRecords || booked.booked != store.journal.size()) std::abort();
    return 0;
}
