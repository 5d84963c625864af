/*
 * Defines the export's tables and writes their rows from a loaded store. Each table pairs a column
 * list with a function that walks one collection and sends a cell per column to a CellWriter, so
 * the same code serves JSON and CSV. Cells carry no names: the order of calls in a row function
 * must match its column list exactly, and a change to one needs the same change to the other.
 * Stored numbers go out through exact, computed amounts through money. The last two tables read
 * the rebuilt holdings, which the source must then supply.
 */
#include "app/tools/export_tables.h"

#include <algorithm>

#include "accounts/account_kinds.h"
#include "securities/holding_figures.h"
#include "store/category_list.h"

namespace pw {
namespace {

// A missing account becomes 0, the value the export uses for no reference.
int64_t id_of(const Account* account) {
    return account ? account->id : 0;
}

void currency_rows(const ExportSource& source, CellWriter& cells) {
    for (const Currency& c : source.store.currencies) {
        cells.begin_row();
        cells.whole(c.id);
        cells.text(c.name);
        cells.exact(c.rate);
        cells.end_row();
    }
}

void category_rows(const ExportSource& source, CellWriter& cells) {
    for (const Category& c : source.store.categories) {
        cells.begin_row();
        // The sub id comes before the top id, as in the column list; swapping the calls would
        // still give valid output, with the two values under each other's names.
        cells.whole(c.sub_id);
        cells.whole(c.top_id);
        cells.text(c.name);
        cells.whole(c.reserved);
        cells.end_row();
    }
}

void closing_price_rows(const ExportSource& source, CellWriter& cells) {
    for (const ClosingPrice& p : source.store.closing_prices) {
        cells.begin_row();
        cells.text(p.code);
        cells.text(p.name);
        cells.exact(p.price);
        cells.day(p.priced_on);
        cells.end_row();
    }
}

void fee_schedule_rows(const ExportSource& source, CellWriter& cells) {
    for (const FeeSchedule& s : source.store.fee_schedules.records) {
        cells.begin_row();
        cells.text(s.market_type);
        cells.exact(s.commission_rate);
        cells.exact(s.stamp_tax_rate);
        cells.exact(s.min_commission);
        cells.exact(s.transfer_fee);
        cells.exact(s.surcharge);
        // Written as 1 or 0 to answer the yes-or-no column names: 1 here means stamp tax on sales
        // only, and 1 in the next cell means a transfer fee based on trade value. Any other
        // setting gives 0.
        cells.whole(s.stamp_tax_sides == StampTaxSides::sales_only ? 1 : 0);
        cells.whole(s.transfer_fee_basis == TransferFeeBasis::trade_value ? 1 : 0);
        cells.end_row();
    }
}

// Two fields of the record hold other things in each book: a household account's phone number
// and password memo are a securities account's opening funds (as typed) and description. Each
// goes to the column that names it, the other book's columns stay empty. The balance is rebuilt
// from the journal when the file loads: a computed figure.
void account_rows(const ExportSource& source, CellWriter& cells) {
    for (const Account& a : source.store.accounts) {
        const bool securities = kind_in_book(a.kind, ActiveBook::securities);
        cells.begin_row();
        cells.whole(a.id);
        cells.text(a.name);
        cells.text(a.kind_text);
        cells.text(a.bank);
        // All four cells are written for either book, two of them empty. Leaving the unused ones
        // out would shift the later values into the wrong columns, because the writers place cells
        // by counting calls.
        cells.text(securities ? u"" : a.phone);
        cells.text(securities ? u"" : a.password_memo);
        cells.text(securities ? a.phone : u"");
        cells.text(securities ? a.password_memo : u"");
        cells.whole(a.kind);
        cells.money(a.balance);
        cells.end_row();
    }
}

void transaction_rows(const ExportSource& source, CellWriter& cells) {
    for (const Transaction& t : source.store.journal) {
        cells.begin_row();
        cells.whole(t.id);
        cells.date(t.date);
        cells.date(t.stamp);
        cells.whole(id_of(t.account));
        cells.whole(id_of(t.other_account));
        // A transaction without a category gives 0; otherwise the single key from category_key
        // stands for the category, where the categories table lists sub and top id apart.
        cells.whole(t.category ? category_key(*t.category) : 0);
        cells.exact(t.amount);
        cells.exact(t.other_amount);
        cells.text(t.code);
        cells.exact(t.price);
        cells.whole(t.quantity);
        cells.exact(t.commission);
        cells.exact(t.fees);
        cells.exact(t.realized);
        cells.whole(t.kind);
        cells.whole(t.book);
        cells.text(t.note);
        cells.end_row();
    }
}

void memo_rows(const ExportSource& source, CellWriter& cells) {
    for (const Memo& m : source.store.memos) {
        cells.begin_row();
        cells.whole(m.id);
        cells.date(m.start_date);
        cells.date(m.end_date);
        cells.date(m.next_date);
        cells.whole(m.periodicity);
        cells.whole(m.advance_days);
        cells.whole(m.finished);
        cells.text(m.text);
        cells.end_row();
    }
}

// The positions the securities screens list: those with units left.
void holding_rows(const ExportSource& source, CellWriter& cells) {
    // Needs source.holdings to be set, as the table's needs_holdings flag announces; the stored
    // tables never touch that pointer.
    for (const Holding& h : source.holdings->holdings()) {
        if (h.quantity <= 0) continue;
        cells.begin_row();
        cells.whole(id_of(h.account));
        cells.text(h.code);
        cells.text(h.name);
        cells.whole(h.quantity);
        cells.money(h.cost);
        cells.money(h.average_price);
        // The closing price is a stored number and keeps all its digits, while the amounts around
        // it are computed and get two decimals.
        cells.exact(h.close_price);
        cells.money(h.market_value);
        // Worked out at export time from the fee schedules and the holding, not read from a field
        // of the holding.
        cells.money(holding_figures(source.store.fee_schedules, h).floating_profit);
        cells.end_row();
    }
}

void realized_profit_rows(const ExportSource& source, CellWriter& cells) {
    for (const RealizedProfit& p : source.holdings->realized_profits()) {
        cells.begin_row();
        cells.whole(id_of(p.account));
        cells.text(p.code);
        // A profit may have no sale record behind it. The row still needs its date and quantity
        // cells, so a default date and 0 fill them and the profit stays in the fifth column.
        if (p.sale) {
            cells.date(p.sale->date);
            // A sale's quantity is stored negative, so -400 is written as 400. Widening comes
            // before the minus, so the negation is done in 64 bits.
            cells.whole(-int64_t{p.sale->quantity});
        } else {
            cells.date({});
            cells.whole(0);
        }
        cells.money(p.profit);
        cells.end_row();
    }
}

}  // namespace

const std::vector<ExportTable>& export_tables() {
    // Built on the first call and kept until the program ends, so pointers to a table or its
    // columns stay valid; the JSON writer holds such a column pointer while it writes a table. The
    // true or false in each entry tells the caller whether holdings must be rebuilt before
    // write_rows is called.
    static const std::vector<ExportTable> tables = {
        {"currencies", {"id", "name", "rate"}, false, currency_rows},
        {"categories", {"sub_id", "top_id", "name", "reserved"}, false, category_rows},
        {"closing_prices", {"code", "name", "price", "priced_on"}, false, closing_price_rows},
        {"fee_schedules",
         {"market_type", "commission_rate", "stamp_tax_rate", "min_commission", "transfer_fee",
          "surcharge", "stamp_tax_on_sales_only", "transfer_fee_on_value"},
         false,
         fee_schedule_rows},
        {"accounts",
         {"id", "name", "kind_text", "bank", "phone", "password_memo", "opening_funds",
          "description", "kind", "balance"},
         false,
         account_rows},
        {"transactions",
         {"id", "date", "stamp", "account", "other_account", "category", "amount", "other_amount",
          "code", "price", "quantity", "commission", "fees", "realized", "kind", "book", "note"},
         false,
         transaction_rows},
        {"memos",
         {"id", "start_date", "end_date", "next_date", "periodicity", "advance_days", "finished",
          "text"},
         false,
         memo_rows},
        {"holdings",
         {"account", "code", "name", "quantity", "cost", "average_price", "closing_price",
          "market_value", "floating_profit"},
         true,
         holding_rows},
        {"realized_profits",
         {"account", "code", "date", "quantity", "profit"},
         true,
         realized_profit_rows},
    };
    return tables;
}

// Compares names exactly, case included, and answers null for an unknown one, so callers must test
// the result. The pointer leads into the static list and must not be deleted.
const ExportTable* find_export_table(std::string_view name) {
    const auto& tables = export_tables();
    const auto found = std::find_if(tables.begin(), tables.end(),
                                    [&](const ExportTable& table) { return table.name == name; });
    return found == tables.end() ? nullptr : &*found;
}

}  // namespace pw
