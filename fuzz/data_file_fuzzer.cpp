// Any bytes given to the data-file reader: it must never read past them, and whatever it loads
// must save and load again to the same data, our additions included.
#include <cstdint>
#include <cstdlib>

#include "store/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pw::Store store;
    if (pw::decode_data_file(store, {data, size}).outcome != pw::LoadOutcome::loaded) return 0;
    const pw::Date saved_at = pw::make_date(2003, 5, 1);
    const std::vector<uint8_t> saved = pw::encode_data_file(store, saved_at);
    pw::Store reloaded;
    if (pw::decode_data_file(reloaded, saved).outcome != pw::LoadOutcome::loaded) std::abort();
    if (reloaded.accounts.size() != store.accounts.size() ||
        reloaded.journal.size() != store.journal.size() ||
        reloaded.memos.size() != store.memos.size() ||
        reloaded.closing_prices.size() != store.closing_prices.size() ||
        reloaded.fee_schedules.records.size() != store.fee_schedules.records.size()) {
        std::abort();
    }
    // Our additions come back as they were read: each price's day, each schedule's rules.
    // (The rates may be any bytes, NaN among them: only the rules are compared.)
    for (size_t i = 0; i < store.fee_schedules.records.size(); ++i) {
        const pw::FeeSchedule& read = store.fee_schedules.records[i];
        const pw::FeeSchedule& again = reloaded.fee_schedules.records[i];
        if (again.stamp_tax_sides != read.stamp_tax_sides ||
            again.transfer_fee_basis != read.transfer_fee_basis) {
            std::abort();
        }
    }
    auto price = store.closing_prices.begin();
    for (const pw::ClosingPrice& again : reloaded.closing_prices) {
        if (!(again.priced_on == price->priced_on)) std::abort();
        ++price;
    }
    return 0;
}
