#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bills/bill_row.h"

namespace pw {

// What a column of a bill holds.
enum class BillColumn {
    time,
    kind,
    payee,
    item,
    direction,
    amount,
    method,
    status,
    order,
    merchant_order,
    note,
};

// How one kind of bill names its columns. Its header row is found by these names, wherever the
// preamble above it ends: the preambles change from one version of an export to the next.
struct BillLayout {
    BillSource source = BillSource::alipay;
    std::u16string name;  // "支付宝账单"
    std::vector<std::pair<BillColumn, std::u16string>> columns;
    std::vector<BillColumn> required;
    // A bank's statement: the amount is signed (below zero a payment), or, on a credit card's,
    // above zero a payment; its days may lack the year.
    bool spending_is_positive = false;
    bool days_without_year = false;
};

// The Alipay personal statement, its older PC export, and the WeChat Pay statement.
const std::vector<BillLayout>& payment_app_layouts();

// The columns of a bank's statement as the user maps them once per bank: the header names of the
// day, the signed amount and, where the bank has them, the payee, the summary and the note.
struct BankColumns {
    std::u16string bank;
    std::u16string time, amount, payee, kind, item, note;
    bool spending_is_positive = false;
    bool days_without_year = false;

    friend bool operator==(const BankColumns&, const BankColumns&) = default;
};
BillLayout bank_layout(const BankColumns& columns);

}  // namespace pw
