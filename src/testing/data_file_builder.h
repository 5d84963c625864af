#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pw::testing {

// Builds data-file bytes straight from the documented layout, with its offsets written out here
// again on purpose: the reader is tested against the layout, not against our own writer.

using Bytes = std::vector<uint8_t>;

struct FixtureDate {
    uint16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

Bytes currency_record(uint32_t id, const std::u16string& name, double rate);
Bytes category_record(uint16_t sub_id, uint16_t top_id, const std::u16string& name,
                      uint16_t reserved = 0);
Bytes closing_price_record(const std::u16string& code, const std::u16string& name, double price);
Bytes fee_schedule_record(const std::u16string& market_type, double commission_rate,
                          double stamp_tax_rate, double min_commission, double transfer_fee,
                          double surcharge);

struct FixtureAccount {
    uint32_t id = 0;
    std::u16string name, kind_text, bank, phone, password_memo;
    uint16_t kind = 1;
    double balance = 0.0;
};
Bytes account_record(const FixtureAccount& account);

struct FixtureTransaction {
    uint32_t id = 0;
    FixtureDate date, stamp;
    uint32_t account = 0, other_account = 0, category = 0;
    double amount = 0.0, other_amount = 0.0;
    std::u16string code;
    double price = 0.0;
    int32_t quantity = 0;
    double commission = 0.0, fees = 0.0, realized = 0.0;
    uint16_t kind = 0, book = 0;
    std::u16string note;
};
Bytes transaction_record(const FixtureTransaction& transaction);

struct FixtureMemo {
    uint32_t id = 0;
    FixtureDate start_date, end_date, next_date;
    uint16_t periodicity = 10, advance_days = 0, finished = 0;
    std::u16string text;
};

// Tables in file order: currencies, categories, closing prices, fee schedules, accounts,
// transactions, memos.
struct DataFileFixture {
    std::u16string password_check;
    std::array<uint32_t, 7> next_ids{};
    std::array<std::vector<Bytes>, 6> tables;  // every table but the memos
    std::vector<FixtureMemo> memos;
};

Bytes build_data_file(const DataFileFixture& fixture);

// Our additions as the layout's end describes them: magic, length, the sections (tag, body),
// then the BLAKE2b-128 of the sections.
Bytes additions_block(const std::vector<std::pair<uint16_t, Bytes>>& sections);

// Reads little-endian numbers out of built or saved bytes.
uint16_t u16_at(const Bytes& bytes, size_t offset);
uint32_t u32_at(const Bytes& bytes, size_t offset);
double f64_at(const Bytes& bytes, size_t offset);
std::u16string text_at(const Bytes& bytes, size_t offset, size_t units);
void set_u16_at(Bytes& bytes, size_t offset, uint16_t value);
void set_u32_at(Bytes& bytes, size_t offset, uint32_t value);

// Where the id counter of a table lies in the header.
size_t id_counter_offset(int table);
// `expected` with every id counter raised to the one of `raised_to`, as an undo keeps them.
Bytes with_counters_of(Bytes expected, const Bytes& raised_to);

}  // namespace pw::testing
