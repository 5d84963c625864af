#include "securities/trade_storage.h"

namespace pw {
namespace {

bool is_suspended_while_changed(const Transaction& record) {
    return record.kind == securities_kind::sell || record.kind == securities_kind::securities_out;
}

bool moves_cash_only(uint16_t kind) {
    return kind == securities_kind::account_transfer || kind == securities_kind::funds_in ||
           kind == securities_kind::funds_out;
}

// A sale's profit is settled at its place in the journal, not against the holdings the dialog
// measured it with: a sale under change is measured without itself but with the records after it.
void settle_sale_profit(Store& store, Transaction& record) {
    if (record.kind == securities_kind::sell)
        record.realized = realized_profit_of_sale(store, record);
}

Transaction* store_changed_record(Store& store, SecuritiesValues values, Transaction& record) {
    journal_change_securities_record(store.journal, record, std::move(values));
    settle_sale_profit(store, record);
    return &record;
}

}  // namespace

Transaction* store_securities_record(Store& store, HoldingLists& holdings, SecuritiesValues values,
                                     Transaction* under_change) {
    if (under_change) return store_changed_record(store, std::move(values), *under_change);
    const bool cash_only = moves_cash_only(values.kind);
    Transaction* added = journal_add_securities_record(store.journal, std::move(values));
    if (!added) return nullptr;
    if (!cash_only) apply_to_holdings(holdings, store.closing_prices, *added->account, *added);
    settle_sale_profit(store, *added);
    return added;
}

void suspend_for_change(HoldingLists& holdings, Store& store, const Transaction& record) {
    if (is_suspended_while_changed(record)) rebuild_holdings(holdings, store, &record);
}

void resume_after_cancel(HoldingLists& holdings, Store& store, const Transaction& record) {
    if (is_suspended_while_changed(record) && record.account) {
        apply_to_holdings(holdings, store.closing_prices, *record.account, record);
    }
}

}  // namespace pw
