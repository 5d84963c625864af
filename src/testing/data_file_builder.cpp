/*
 * Builds the bytes of a data file field by field at literal offsets, and reads or patches single
 * fields in finished bytes. The record functions start from a zeroed buffer of fixed size and fill
 * it with the put helpers, so gaps and the rest of a text field stay zero. build_data_file joins
 * such records behind a 208-byte header; it encodes the memos itself, because each one's text
 * offset depends on the memos before it. Offsets and text lengths must fit the buffer, as the
 * helpers do not check them.
 */
#include "testing/data_file_builder.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace pw::testing {
namespace {

// Low byte first: 0x1234 is stored as 34 12.
void put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The bit pattern is copied into an integer first, so that the shifts give the same byte order on
// every host.
void put64(Bytes& b, size_t at, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

// Writes no terminator; the zero after a text is the buffer's own. The caller keeps the text
// within its field: a currency name at 4 has 52 bytes, or 26 units, before the rate at 56.
void put_text(Bytes& b, size_t at, const std::u16string& text) {
    for (size_t i = 0; i < text.size(); ++i) put16(b, at + 2 * i, text[i]);
}

// A date takes 16 bytes, of which the pairs at 4 and 14 are not written and stay zero.
void put_date(Bytes& b, size_t at, const FixtureDate& d) {
    put16(b, at, d.year);
    put16(b, at + 2, d.month);
    put16(b, at + 6, d.day);
    put16(b, at + 8, d.hour);
    put16(b, at + 10, d.minute);
    put16(b, at + 12, d.second);
}

}  // namespace

Bytes currency_record(uint32_t id, const std::u16string& name, double rate) {
    Bytes b(64, 0);
    put32(b, 0, id);
    put_text(b, 4, name);
    put64(b, 56, rate);
    return b;
}

Bytes category_record(uint16_t sub_id, uint16_t top_id, const std::u16string& name,
                      uint16_t reserved) {
    Bytes b(68, 0);
    put16(b, 0, sub_id);
    put16(b, 2, top_id);
    put_text(b, 4, name);
    put16(b, 64, reserved);
    return b;
}

Bytes closing_price_record(const std::u16string& code, const std::u16string& name, double price) {
    Bytes b(48, 0);
    put_text(b, 0, code);
    put_text(b, 16, name);
    put64(b, 40, price);
    return b;
}

Bytes fee_schedule_record(const std::u16string& market_type, double commission_rate,
                          double stamp_tax_rate, double min_commission, double transfer_fee,
                          double surcharge) {
    Bytes b(88, 0);
    put_text(b, 0, market_type);
    put64(b, 48, commission_rate);
    put64(b, 56, stamp_tax_rate);
    put64(b, 64, min_commission);
    put64(b, 72, transfer_fee);
    put64(b, 80, surcharge);
    return b;
}

Bytes account_record(const FixtureAccount& a) {
    Bytes b(208, 0);
    put32(b, 0, a.id);
    put_text(b, 4, a.name);
    put_text(b, 52, a.kind_text);
    put_text(b, 100, a.bank);
    put_text(b, 148, a.phone);
    put_text(b, 180, a.password_memo);
    put16(b, 196, a.kind);
    put64(b, 200, a.balance);
    return b;
}

Bytes transaction_record(const FixtureTransaction& t) {
    Bytes b(208, 0);
    put32(b, 0, t.id);
    put_date(b, 4, t.date);
    put_date(b, 20, t.stamp);
    put32(b, 36, t.account);
    put32(b, 40, t.other_account);
    put32(b, 44, t.category);
    put64(b, 48, t.amount);
    put64(b, 56, t.other_amount);
    put_text(b, 64, t.code);
    put64(b, 80, t.price);
    // The cast keeps a negative quantity as two's complement: -100 becomes 9C FF FF FF. Bytes 92
    // to 95 stay zero, and the next figure starts at 96.
    put32(b, 88, static_cast<uint32_t>(t.quantity));
    put64(b, 96, t.commission);
    put64(b, 104, t.fees);
    put64(b, 112, t.realized);
    put16(b, 120, t.kind);
    put16(b, 122, t.book);
    put_text(b, 124, t.note);
    return b;
}

Bytes build_data_file(const DataFileFixture& fixture) {
    // In table order, and equal to the buffer sizes of the record functions: offsets are computed
    // from these numbers, not from the records themselves.
    static constexpr uint16_t kSizes[7] = {64, 68, 48, 88, 208, 208, 68};
    Bytes file(208, 0);
    put32(file, 0, 0x12345678);
    put16(file, 4, 208);
    // A fixed time of saving, so that equal fixtures give equal bytes.
    put_date(file, 6, {2003, 5, 1, 12, 0, 0});
    put_text(file, 22, u"Pursewell PDA 1.0");
    put_text(file, 70, fixture.password_check);
    // Counts from the end of the header, not from the start of the file. With two currencies and
    // one category the first three tables get 0, 2 * 64 = 128 and 128 + 68 = 196.
    uint32_t offset = 0;
    for (size_t table = 0; table < 7; ++table) {
        const size_t count = table < 6 ? fixture.tables[table].size() : fixture.memos.size();
        const size_t descriptor = 120 + 12 * table;
        put32(file, descriptor, offset);
        put16(file, descriptor + 4, kSizes[table]);
        // The count has 16 bits, which limits a table to 65535 records.
        put16(file, descriptor + 6, static_cast<uint16_t>(count));
        put32(file, descriptor + 8, fixture.next_ids[table]);
        offset += static_cast<uint32_t>(count * kSizes[table]);
    }
    // After the loop this is the size of all records together, and so the place where the memo
    // texts begin.
    put32(file, 204, offset);
    for (const auto& table : fixture.tables) {
        for (const Bytes& record : table) file.insert(file.end(), record.begin(), record.end());
    }
    // Counted in UTF-16 units, not bytes: memos of 5 and 3 units get the offsets 0 and 5.
    uint32_t text_offset = 0;
    for (const FixtureMemo& m : fixture.memos) {
        Bytes b(68, 0);
        put32(b, 0, m.id);
        put_date(b, 4, m.start_date);
        put_date(b, 20, m.end_date);
        put_date(b, 36, m.next_date);
        put16(b, 52, m.periodicity);
        put16(b, 54, m.advance_days);
        put16(b, 56, m.finished);
        put32(b, 60, text_offset);
        put16(b, 64, static_cast<uint16_t>(m.text.size()));
        text_offset += static_cast<uint32_t>(m.text.size());
        file.insert(file.end(), b.begin(), b.end());
    }
    // The texts follow all memo records, in the same order as their offsets were given out and
    // with nothing between them; the stored length alone marks where one ends.
    for (const FixtureMemo& m : fixture.memos) {
        Bytes text(2 * m.text.size(), 0);
        put_text(text, 0, m.text);
        file.insert(file.end(), text.begin(), text.end());
    }
    return file;
}

uint16_t u16_at(const Bytes& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

uint32_t u32_at(const Bytes& b, size_t at) {
    return u16_at(b, at) | static_cast<uint32_t>(u16_at(b, at + 2)) << 16;
}

double f64_at(const Bytes& b, size_t at) {
    // The upper half is widened before the shift, since shifting a 32-bit value by 32 is
    // undefined.
    const uint64_t bits = u32_at(b, at) | static_cast<uint64_t>(u32_at(b, at + 4)) << 32;
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
}

// Stops at the first zero unit or after `units`, so a field filled to its end, without a
// terminator, is still read whole.
std::u16string text_at(const Bytes& b, size_t at, size_t units) {
    std::u16string text;
    for (size_t i = 0; i < units && u16_at(b, at + 2 * i) != 0; ++i) text += u16_at(b, at + 2 * i);
    return text;
}

void set_u16_at(Bytes& b, size_t at, uint16_t value) {
    put16(b, at, value);
}
void set_u32_at(Bytes& b, size_t at, uint32_t value) {
    put32(b, at, value);
}

Bytes additions_block(const std::vector<std::pair<uint16_t, Bytes>>& sections) {
    Bytes body;
    for (const auto& [tag, content] : sections) {
        // Tag at 0, length at 4, and the two bytes between them zero. Sections follow each other
        // without padding: a single one of 3 bytes makes a body of 11 and a block of 8 + 11 + 16 =
        // 35.
        Bytes header(8, 0);
        put16(header, 0, tag);
        put32(header, 4, static_cast<uint32_t>(content.size()));
        body.insert(body.end(), header.begin(), header.end());
        body.insert(body.end(), content.begin(), content.end());
    }
    Bytes block(8, 0);
    put32(block, 0, 0x31415750);
    put32(block, 4, static_cast<uint32_t>(body.size()));
    block.insert(block.end(), body.begin(), body.end());
    uint8_t hash[16];
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
    // The hash covers the body alone; the magic and the length in front of it are left out.
    crypto_generichash(hash, sizeof hash, body.data(), body.size(), nullptr, 0);
    block.insert(block.end(), hash, hash + sizeof hash);
    return block;
}

// The seven descriptors follow at 120, 12 bytes each, the counter in the last four.
size_t id_counter_offset(int table) {
    // For table 2 this is 120 + 24 + 8 = 152.
    return 120 + 12 * static_cast<size_t>(table) + 8;
}

Bytes with_counters_of(Bytes expected, const Bytes& raised_to) {
    for (int table = 0; table < 7; ++table) {
        const size_t at = id_counter_offset(table);
        // Counters only go up: 5 against 9 gives 9, and 9 against 5 stays 9. `expected` came by
        // value, so the caller's bytes keep their counters.
        set_u32_at(expected, at, std::max(u32_at(expected, at), u32_at(raised_to, at)));
    }
    return expected;
}

}  // namespace pw::testing
