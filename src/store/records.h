#pragma once

#include <cstdint>
#include <string>

#include "common/date.h"

namespace pw {

// In-memory forms of the stored records. Texts are UTF-16 as in the file; references between
// records are plain pointers into collections whose elements never move.

struct Currency {
    uint32_t id = 0;
    std::u16string name;
    double rate = 0.0;  // value of one unit in renminbi
};

struct Category {
    uint16_t sub_id = 0;  // 0 for a first-level category
    uint16_t top_id = 0;
    std::u16string name;
    uint16_t reserved = 0;
};

// Other records refer to a category by this key; it is unique over both levels.
inline uint16_t category_key(const Category& category) {
    return category.sub_id != 0 ? category.sub_id : category.top_id;
}

// The first four bytes of the stored record read as one little-endian u32.
inline uint32_t category_sort_key(const Category& category) {
    return static_cast<uint32_t>(category.top_id) << 16 | category.sub_id;
}

struct ClosingPrice {
    std::u16string code;
    std::u16string name;
    double price = 0.0;
    // The trading day the price is of, kept in the data file's additions; year 0 when not known
    // (a price from a file without them).
    Date priced_on{};
};

// Which trades pay stamp tax: the handheld's time charged both sides, today only the seller.
enum class StampTaxSides : uint8_t { both = 0, sales_only = 1 };
// What the transfer fee is counted on: currency units per 1,000 units traded (the handheld's
// time), or a fraction of the trade value (today).
enum class TransferFeeBasis : uint8_t { per_thousand_units = 0, trade_value = 1 };

struct FeeSchedule {
    std::u16string market_type;
    double commission_rate = 0.0;
    double stamp_tax_rate = 0.0;
    double min_commission = 0.0;
    double transfer_fee = 0.0;  // by `transfer_fee_basis`
    double surcharge = 0.0;
    // Kept in the data file's additions; a file without them has the handheld's rules.
    StampTaxSides stamp_tax_sides = StampTaxSides::both;
    TransferFeeBasis transfer_fee_basis = TransferFeeBasis::per_thousand_units;

    friend bool operator==(const FeeSchedule&, const FeeSchedule&) = default;
};

enum class AccountKind : uint16_t {
    cash = 1,
    bank = 2,
    credit_card = 3,
    a_shares = 4,
    shenzhen_b = 5,
    shanghai_b = 6,
};

struct Account {
    uint32_t id = 0;
    std::u16string name;
    std::u16string kind_text;
    std::u16string bank;
    std::u16string phone;
    std::u16string password_memo;
    uint16_t kind = 0;  // an AccountKind, kept as stored
    double balance = 0.0;
};

enum class Book : uint16_t { household = 0, securities = 1 };

// `kind` of a journal record, read together with its book.
namespace household_kind {
enum : uint16_t { income = 1, expense = 2, transfer = 3 };
}
namespace securities_kind {
enum : uint16_t {
    buy = 1,
    sell = 2,
    account_transfer = 3,
    rights_issue = 4,
    bonus_shares = 5,
    dividend = 6,
    securities_in = 7,
    securities_out = 8,
    new_issue = 9,
    funds_in = 10,
    funds_out = 11,
    opening_funds = 12,
};
}

struct Transaction {
    uint32_t id = 0;
    Date date;
    Date stamp;
    Account* account = nullptr;
    Account* other_account = nullptr;
    Category* category = nullptr;
    double amount = 0.0;
    double other_amount = 0.0;
    std::u16string code;
    double price = 0.0;
    int32_t quantity = 0;
    double commission = 0.0;
    double fees = 0.0;
    double realized = 0.0;
    uint16_t kind = 0;
    uint16_t book = 0;
    std::u16string note;
};

struct Memo {
    uint32_t id = 0;
    Date start_date;
    Date end_date;
    Date next_date;
    uint16_t periodicity = 0;
    uint16_t advance_days = 0;
    uint16_t finished = 0;
    std::u16string text;
};

}  // namespace pw
