/*
 * Imports a bill from the command line: it opens the data folder, finds the account, reads the
 * bill, plans it, prints the counts, books the rows and saves. Each stage that fails writes its
 * reason to `err` and ends the command, so later stages can rely on the earlier results. A dry run
 * shares the path up to the printed plan.
 */
#include "app/tools/bill_import_command.h"

#include <algorithm>

#include "accounts/account_kinds.h"
#include "app/tools/exit_codes.h"
#include "app/tools/started_data_folder.h"
#include "bills/bank_mappings.h"
#include "bills/bill_import.h"
#include "bills/bill_reader.h"
#include "common/number_text.h"
#include "common/text_encoding.h"

namespace pw {
namespace {

// The name must match exactly, and a securities account of that name is passed over. With equal
// names the first in the list is taken; null when there is none.
Account* household_account_named(Store& store, const std::string& name) {
    const std::u16string wanted = from_utf8(name);
    for (Account& account : store.accounts)
        if (account.name == wanted && kind_in_book(account.kind, ActiveBook::household))
            return &account;
    return nullptr;
}

size_t count_in(const ImportPlan& plan, ImportState state) {
    return static_cast<size_t>(std::ranges::count(plan.rows, state, &ImportRow::state));
}

std::string count(size_t n) {
    return to_utf8(grouped_count_text(static_cast<long long>(n)));
}

// "支付宝账单：12 笔；记入 9 笔，收入 5000.00，支出 63.50；已导入过 1 笔，疑似重复 0 笔，
// 中性交易 1 笔，退款抵消 1 笔"
void print_plan(const BillFile& bill, const ImportPlan& plan, std::ostream& out) {
    // The totals are whole hundredths, so 6350 is printed as 63.50.
    const ImportTotals totals = import_totals(plan);
    out << to_utf8(bill.name) << "：" << count(bill.rows.size()) << " 笔；记入 "
        << count(totals.entries) << " 笔，收入 " << to_utf8(money_text(totals.income / 100.0))
        << "，支出 " << to_utf8(money_text(totals.expense / 100.0)) << "；已导入过 "
        << count(count_in(plan, ImportState::already_imported)) << " 笔，疑似重复 "
        << count(count_in(plan, ImportState::likely_duplicate)) << " 笔，中性交易 "
        << count(count_in(plan, ImportState::neutral)) << " 笔，退款抵消 "
        << count(count_in(plan, ImportState::refund_netted)) << " 笔\n";
}

}  // namespace

int import_bill_command(const BillImportRequest& request, std::ostream& out, std::ostream& err) {
    // A data file that does not load is refused here instead of being replaced, as the bill is to
    // be added to existing records.
    StartedDataFolder folder(request.root, err, StartupPriceMessages::left_out,
                             UnloadedDataFile::refuse);
    if (!folder.started()) return kFileProblem;
    Store& store = folder.store();
    // Looked up before the bill is read, so a mistyped name is reported without that work.
    Account* account = household_account_named(store, request.account);
    if (!account) {
        err << "pursewell-data: no household account named " << request.account << "\n";
        return kFileProblem;
    }
    const BillReading reading =
        read_bill_file(request.file, read_bank_columns(folder.paths().bank_columns), local_now());
    // A reading without a bill is expected to carry the refusal that is printed here.
    if (!reading.bill) {
        err << request.file << ": " << to_utf8(reading.refusal->text) << "\n";
        return kFileProblem;
    }
    // Notes do not stop the import; they go to `err` and leave `out` to the counts.
    for (const UserMessage& note : reading.notes)
        err << request.file << ": " << to_utf8(note.text) << "\n";
    const ImportPlan plan =
        plan_import(*reading.bill, store, read_bill_rules(folder.paths().bill_rules));
    print_plan(*reading.bill, plan, out);
    // Returns before booking, after the same plan a real import would print.
    if (request.dry_run) return kDone;
    const BookingOutcome booked = book_import(store, plan, *account);
    if (booked.refusal) {
        err << request.file << ": " << to_utf8(booked.refusal->text) << "\n";
        return kFileProblem;
    }
    // With no row booked there is no change, so neither a save nor an empty undo step is made.
    if (booked.booked == 0) return kDone;
    DataFileSaver saver = folder.saver();
    // The step's name is built from the bill and the number of rows booked, not the number
    // planned.
    const SaveResult saved =
        saver.save(store, SaveCause::change, import_step_name(*reading.bill, booked.booked));
    if (!saved.saved) {
        err << "pursewell-data: " << saved.error << "\n";
        return kFileProblem;
    }
    // Printed after the save, so the line also tells that the rows are in the data file.
    out << "已导入 " << count(booked.booked) << " 笔。\n";
    return kDone;
}

}  // namespace pw
