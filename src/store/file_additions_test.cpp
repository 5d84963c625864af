/*
 * Checks that the additions come back from a written file, that a file without them or with
 * damaged ones still loads its documented part, and that the bytes written equal blocks built by
 * hand. The reading tests build a documented file, append a block, decode the result into a fresh
 * store and compare what the additions should have set there. The writing tests compare
 * encode_additions with the same kind of block, then load what encode_data_file wrote. Section
 * tags appear as plain numbers: 1 for fee rules, 2 for closing price days, 3 for entry origins.
 */
#include "store/file_additions.h"

#include <gtest/gtest.h>

#include "securities/fee_schedules.h"
#include "store/data_file.h"
#include "testing/data_file_builder.h"

namespace pw {
namespace {

using namespace pw::testing;

// Two fee schedules, one memo text: the documented layout, built by hand.
Bytes documented_file() {
    DataFileFixture f;
    // Two prices and two schedules set the sizes that the section bodies below must match: four
    // bytes per price and one per schedule.
    f.tables[2] = {closing_price_record(u"600519", u"贵州茅台", 1999.99),
                   closing_price_record(u"000001", u"平安银行", 11.02)};
    f.tables[3] = {fee_schedule_record(u"深市股票", 0.00025, 0.0005, 5.0, 0.00001, 0),
                   fee_schedule_record(u"沪市股票", 0.0035, 0.002, 10.0, 1.0, 0)};
    f.memos = {{.id = 1, .start_date = {2026, 12, 1}, .text = u"交房租"}};
    return build_data_file(f);
}

// Takes the file by value, so the same documented file can serve every case of a table.
Bytes with(Bytes file, const Bytes& tail) {
    file.insert(file.end(), tail.begin(), tail.end());
    return file;
}

struct Rules {
    StampTaxSides stamp_tax_sides;
    TransferFeeBasis transfer_fee_basis;
    friend bool operator==(const Rules&, const Rules&) = default;
};

std::vector<Rules> loaded_rules(const Bytes& bytes) {
    Store store;
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which does not compile
    // in a function that returns one.
    EXPECT_EQ(decode_data_file(store, bytes).outcome, LoadOutcome::loaded);
    EXPECT_EQ(store.memos.size(), 1u) << "the documented part loads whatever the additions";
    std::vector<Rules> rules;
    for (const FeeSchedule& s : store.fee_schedules.records)
        rules.push_back({s.stamp_tax_sides, s.transfer_fee_basis});
    return rules;
}

// What a schedule holds when no fee rules reach it, the same as a rule byte of 0; kToday is a rule
// byte of 3.
const Rules kHandheld{StampTaxSides::both, TransferFeeBasis::per_thousand_units};
const Rules kToday{StampTaxSides::sales_only, TransferFeeBasis::trade_value};

TEST(FileAdditions, FeeRulesAreReadFromTheAdditionsAndOldFilesKeepTheHandheldsRules) {
    const Bytes file = documented_file();
    const Bytes rules_block = additions_block({{1, Bytes{3, 0}}});
    Bytes bad_hash = rules_block;
    // The block ends with its hash, so flipping one bit of the last byte leaves the magic number,
    // length and sections intact and makes the hash comparison alone fail.
    bad_hash.back() ^= 1;
    // The unknown section has to be stepped over by its five bytes for the rules behind it to be
    // found. One rule byte for two schedules passes the hash but is dropped by the count test.
    // With its last byte gone, the block has no room for a whole hash after the declared length.
    const struct {
        const char* what;
        Bytes bytes;
        std::vector<Rules> rules;
    } cases[] = {
        {"a file without additions", file, {kHandheld, kHandheld}},
        {"today's rules on the first schedule", with(file, rules_block), {kToday, kHandheld}},
        {"one bit each",
         with(file, additions_block({{1, Bytes{1, 2}}})),
         {{StampTaxSides::sales_only, TransferFeeBasis::per_thousand_units},
          {StampTaxSides::both, TransferFeeBasis::trade_value}}},
        {"an unknown section first",
         with(file, additions_block({{9, Bytes(5, 7)}, {1, Bytes{3, 3}}})),
         {kToday, kToday}},
        {"a count that disagrees with the table",
         with(file, additions_block({{1, Bytes{3}}})),
         {kHandheld, kHandheld}},
        {"a hash that disagrees", with(file, bad_hash), {kHandheld, kHandheld}},
        {"cut short",
         with(file, Bytes(rules_block.begin(), rules_block.end() - 1)),
         {kHandheld, kHandheld}},
        {"bytes that are not ours", with(file, Bytes(40, 0x5a)), {kHandheld, kHandheld}},
    };
    for (const auto& c : cases) EXPECT_EQ(loaded_rules(c.bytes), c.rules) << c.what;
}

// Little-endian, as every number of the file.
Bytes days_body(std::initializer_list<uint32_t> keys) {
    Bytes body;
    // 20261211 is 0x0135295B, so its bytes come out as 5B 29 35 01.
    for (const uint32_t key : keys)
        for (int shift = 0; shift < 32; shift += 8) body.push_back(uint8_t(key >> shift));
    return body;
}

std::vector<Date> loaded_days(const Bytes& bytes) {
    Store store;
    EXPECT_EQ(decode_data_file(store, bytes).outcome, LoadOutcome::loaded);
    std::vector<Date> days;
    for (const ClosingPrice& price : store.closing_prices) days.push_back(price.priced_on);
    return days;
}

TEST(FileAdditions, ClosingPriceDaysAreReadAsYearMonthDayNumbers) {
    const Bytes file = documented_file();
    const Date unknown{};
    // 29 February 2024 must be kept, while the same day of 2023 and a month 13 become unknown
    // days, each key judged by itself. A single key for two prices drops the whole section, so
    // even the first price gets no day.
    const struct {
        const char* what;
        Bytes bytes;
        std::vector<Date> days;
    } cases[] = {
        {"a file without additions", file, {unknown, unknown}},
        {"a day and an unknown one",
         with(file, additions_block({{2, days_body({20261211, 0})}})),
         {make_date(2026, 12, 11), unknown}},
        {"beside the fee rules",
         with(file, additions_block({{1, Bytes{3, 0}}, {2, days_body({20240229, 20031231})}})),
         {make_date(2024, 2, 29), make_date(2003, 12, 31)}},
        {"numbers that name no day",
         with(file, additions_block({{2, days_body({20230229, 20261300})}})),
         {unknown, unknown}},
        {"a count that disagrees with the table",
         with(file, additions_block({{2, days_body({20261211})}})),
         {unknown, unknown}},
    };
    for (const auto& c : cases) EXPECT_EQ(loaded_days(c.bytes), c.days) << c.what;
}

// The documented file with three journal records (ids 7, 8, 9).
Bytes file_with_three_entries() {
    DataFileFixture f;
    f.next_ids = {0, 0, 0, 0, 2, 10, 0};
    f.tables[4] = {account_record({.id = 1, .name = u"现金", .kind = 1})};
    // Three records mean that an origins body must hold exactly three entries, in this order.
    for (const uint32_t id : {7u, 8u, 9u})
        f.tables[5].push_back(transaction_record(
            {.id = id, .date = {2026, 12, 1}, .account = 1, .amount = -1.0 * id, .kind = 2}));
    return build_data_file(f);
}

// One entry of the origins section: the kind of bill, the length and the units of its number.
Bytes origin_entry(uint8_t source, std::u16string_view order) {
    Bytes entry{source};
    // A source of 0 is the whole entry: no length byte follows it.
    if (source == 0) return entry;
    // Source 3 with u"B-17" gives 3, then 4, then eight bytes with the low byte of each unit
    // first: ten bytes in all.
    entry.push_back(static_cast<uint8_t>(order.size()));
    for (const char16_t unit : order) {
        entry.push_back(static_cast<uint8_t>(unit & 0xFF));
        entry.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return entry;
}

Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

EntryOrigins loaded_origins(const Bytes& bytes) {
    Store store;
    EXPECT_EQ(decode_data_file(store, bytes).outcome, LoadOutcome::loaded);
    EXPECT_EQ(store.journal.size(), 3u) << "the documented part loads whatever the additions";
    return store.entry_origins;
}

TEST(FileAdditions, EntryOriginsAreReadByTheJournalsOrderOrNotAtAll) {
    const Bytes file = file_with_three_entries();
    // In the first case with origins, record 7 takes the first entry, the 0 passes over 8, and 9
    // takes the last. A body one entry short runs out at record 9, and one entry too many leaves a
    // byte over; either way the origin already read for 7 is dropped too. The number cut short
    // declares 3 units, six bytes, with only two left.
    const struct {
        const char* what;
        Bytes bytes;
        EntryOrigins origins;
    } cases[] = {
        {"a file without additions", file, {}},
        {"the first from Alipay, the last from a bank",
         with(file,
              additions_block({{3, joined({origin_entry(1, u"2026113022001400001"),
                                           origin_entry(0, u""), origin_entry(3, u"B-17")})}})),
         {{7, {1, u"2026113022001400001"}}, {9, {3, u"B-17"}}}},
        {"an entry short",
         with(file, additions_block({{3, joined({origin_entry(1, u"1"), origin_entry(0, u"")})}})),
         {}},
        {"an entry too many",
         with(file, additions_block({{3, joined({origin_entry(1, u"1"), origin_entry(0, u""),
                                                 origin_entry(0, u""), origin_entry(0, u"")})}})),
         {}},
        {"a payment's number and its refund's, a line feed between",
         with(file, additions_block({{3, joined({origin_entry(0, u""), origin_entry(0, u""),
                                                 origin_entry(1, u"2026A\n2026A_1")})}})),
         {{9, {1, u"2026A\n2026A_1"}}}},
        {"a number cut short",
         with(file, additions_block({{3, joined({origin_entry(0, u""), origin_entry(0, u""),
                                                 Bytes{2, 3, 0x31, 0}})}})),
         {}},
    };
    for (const auto& c : cases) EXPECT_EQ(loaded_origins(c.bytes), c.origins) << c.what;
}

// The writer keeps the origins of the records in the journal, by the journal's order, and writes
// no section for a book that never imported a bill.
TEST(FileAdditions, TheWriterKeepsTheOriginsOfTheRecordsInTheJournal) {
    Store store;
    ASSERT_EQ(decode_data_file(store, file_with_three_entries()).outcome, LoadOutcome::loaded);
    // No record has an origin yet, so section 3 is absent, while the empty schedule and price
    // tables still give sections with empty bodies.
    const Bytes without = encode_additions(store);
    EXPECT_EQ(without, additions_block({{1, Bytes{}}, {2, Bytes{}}}));
    // Record 7 has no origin and becomes a 0 byte; 42 is not in the journal and is written
    // nowhere. The order given here does not matter, since the writer walks the journal.
    store.entry_origins = {{9, {2, u"4200001234"}}, {8, {1, u"2026"}}, {42, {1, u"gone"}}};
    EXPECT_EQ(encode_additions(store),
              additions_block({{1, Bytes{}},
                               {2, Bytes{}},
                               {3, joined({origin_entry(0, u""), origin_entry(1, u"2026"),
                                           origin_entry(2, u"4200001234")})}}));
    // The written file has no entry for 42, so it must leave this map before the two can be equal.
    store.entry_origins.erase(42);
    EXPECT_EQ(loaded_origins(encode_data_file(store, make_date(2026, 12, 15))),
              store.entry_origins);
}

// The writer puts exactly the documented bytes first and its additions after them.
TEST(FileAdditions, TheWriterAppendsThemAfterTheDocumentedBytes) {
    Store store;
    create_default_fee_schedules(store.fee_schedules);
    // One schedule that differs from the rest shows that the rule bytes follow the schedules'
    // positions.
    store.fee_schedules.records[4].stamp_tax_sides = StampTaxSides::both;
    store.closing_prices.add(u"600519", u"贵州茅台", 1999.99)->priced_on = make_date(2026, 12, 11);
    // Gets no day, so its key is expected to be 0.
    store.closing_prices.add(u"510300", u"沪深300ETF", 4.012);
    const Bytes bytes = encode_data_file(store, make_date(2026, 12, 14));
    const Bytes additions = encode_additions(store);
    // Has to stop the test on failure: bytes.end() - additions.size() below would otherwise point
    // before the start of the file.
    ASSERT_GT(bytes.size(), additions.size());
    // Ten default schedules with both bits set, 1 + 2 = 3; the fifth was put back to stamp tax on
    // both sides, which leaves 2.
    Bytes expected_rules(10, 3);
    expected_rules[4] = 2;
    EXPECT_EQ(additions, additions_block({{1, expected_rules}, {2, days_body({20261211, 0})}}));
    EXPECT_TRUE(std::equal(additions.begin(), additions.end(), bytes.end() - additions.size()));

    // A fresh store, so the values compared can only come from the bytes, the changed fifth
    // schedule among them.
    Store loaded;
    ASSERT_EQ(decode_data_file(loaded, bytes).outcome, LoadOutcome::loaded);
    EXPECT_EQ(loaded.fee_schedules.records, store.fee_schedules.records);
    EXPECT_EQ(loaded.closing_prices.begin()->priced_on, make_date(2026, 12, 11));
}

}  // namespace
}  // namespace pw
