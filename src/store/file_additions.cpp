/*
 * Packs what the store holds beyond the documented layout into one block, and puts it back after a
 * load. The block is a magic number, the length of the sections, the sections themselves and a
 * hash over them; each section carries a tag and its own length. The bodies name no records: they
 * follow the order of the fee schedules, the closing prices or the journal, so those must be
 * filled before the additions are applied. Reading checks the block as a whole first, then each
 * body against the table it belongs to.
 */
#include "store/file_additions.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "store/byte_fields.h"
#include "store/file_layout.h"

namespace pw {

using namespace layout::additions;

namespace {

using Hash = std::array<uint8_t, kHashSize>;

Hash hash_of(std::span<const uint8_t> sections) {
    // sodium_init returns 1 when the library is already set up, so it can be called for each hash;
    // only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
    Hash hash{};
    crypto_generichash(hash.data(), hash.size(), sections.data(), sections.size(), nullptr, 0);
    return hash;
}

void append_section(std::vector<uint8_t>& sections, uint16_t tag, std::span<const uint8_t> body) {
    const size_t at = sections.size();
    sections.resize(at + kSectionHeaderSize + body.size());
    // The tag takes the first two bytes and the length four bytes from offset 4; the two bytes
    // between stay zero from the resize.
    put_u16(sections, at, tag);
    put_u32(sections, at + 4, static_cast<uint32_t>(body.size()));
    std::copy(body.begin(), body.end(),
              sections.begin() + static_cast<long>(at + kSectionHeaderSize));
}

uint8_t fee_rule_bits(const FeeSchedule& schedule) {
    uint8_t bits = 0;
    if (schedule.stamp_tax_sides == StampTaxSides::sales_only) bits |= kStampTaxOnSalesOnly;
    if (schedule.transfer_fee_basis == TransferFeeBasis::trade_value) bits |= kTransferFeeOnValue;
    return bits;
}

void apply_fee_rules(FeeScheduleList& schedules, std::span<const uint8_t> body) {
    // The body has one byte per schedule and no names. With another count there is no telling
    // which byte belongs to which schedule, so the schedules stay as they were.
    if (body.size() != schedules.records.size()) return;
    for (size_t i = 0; i < body.size(); ++i) {
        FeeSchedule& schedule = schedules.records[i];
        schedule.stamp_tax_sides =
            (body[i] & kStampTaxOnSalesOnly) ? StampTaxSides::sales_only : StampTaxSides::both;
        schedule.transfer_fee_basis = (body[i] & kTransferFeeOnValue)
                                          ? TransferFeeBasis::trade_value
                                          : TransferFeeBasis::per_thousand_units;
    }
}

// yyyymmdd: readable in a dump, and 0 is no day.
uint32_t day_key(const Date& day) {
    // 2026-12-11 becomes 2026 * 10000 + 12 * 100 + 11 = 20261211.
    return day.year == 0 ? 0 : uint32_t{day.year} * 10000 + uint32_t{day.month} * 100 + day.day;
}

// A key that names no calendar day is an unknown day.
Date day_of_key(uint32_t key) {
    const auto year = static_cast<int>(key / 10000);
    const auto month = static_cast<unsigned>(key / 100 % 100);
    const auto day = static_cast<unsigned>(key % 100);
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                           std::chrono::day{day}};
    // chrono accepts year 0, so it is tested apart: key 101 would otherwise pass as 1 January of
    // year 0. Key 20261300 fails ok() for its month 13.
    if (year == 0 || !date.ok()) return Date{};
    return make_date(year, static_cast<int>(month), static_cast<int>(day));
}

std::vector<uint8_t> closing_price_days(const ClosingPriceList& prices) {
    std::vector<uint8_t> body(prices.size() * 4);
    size_t at = 0;
    for (const ClosingPrice& price : prices) {
        put_u32(body, at, day_key(price.priced_on));
        at += 4;
    }
    return body;
}

void apply_closing_price_days(ClosingPriceList& prices, std::span<const uint8_t> body) {
    // Four bytes for each price, matched by position alone; a body of another size is ignored
    // whole.
    if (body.size() != prices.size() * 4) return;
    for (size_t position = 0; position < prices.size(); ++position)
        prices.set_priced_on(position, day_of_key(get_u32(body, position * 4)));
}

std::vector<uint8_t> entry_origins(const Store& store) {
    std::vector<uint8_t> body;
    body.reserve(store.journal.size());
    for (const Transaction& record : store.journal) {
        const auto origin = store.entry_origins.find(record.id);
        // A lone 0 byte keeps the reader in step with the journal. An origin whose source is 0 is
        // written the same way, because the reader takes a 0 as the whole entry and expects no
        // length after it.
        if (origin == store.entry_origins.end() || origin->second.source == 0) {
            body.push_back(0);
            continue;
        }
        const std::u16string& order = origin->second.numbers;
        // The count goes into a single byte, so the number is cut before the cast; the count and
        // the units that follow must agree.
        const size_t units = std::min<size_t>(order.size(), kMostNumberUnits);
        body.push_back(origin->second.source);
        body.push_back(static_cast<uint8_t>(units));
        for (size_t unit = 0; unit < units; ++unit) {
            body.push_back(static_cast<uint8_t>(order[unit] & 0xFF));
            body.push_back(static_cast<uint8_t>(order[unit] >> 8));
        }
    }
    return body;
}

// All or nothing: a body that does not walk the journal to its end exactly is ignored.
void apply_entry_origins(Store& store, std::span<const uint8_t> body) {
    // Collected apart from the store, so that a return halfway leaves the store's origins as they
    // were.
    EntryOrigins origins;
    size_t at = 0;
    for (const Transaction& record : store.journal) {
        if (at >= body.size()) return;
        const uint8_t source = body[at++];
        if (source == 0) continue;
        if (at >= body.size()) return;
        const size_t units = body[at++];
        // `at` is at most body.size() here, so the subtraction cannot wrap. With 3 units declared
        // and 2 bytes left, 2 < 6 ends the walk.
        if (body.size() - at < 2 * units) return;
        std::u16string order(units, u'\0');
        for (size_t unit = 0; unit < units; ++unit, at += 2)
            order[unit] = static_cast<char16_t>(get_u16(body, at));
        origins.emplace(record.id, EntryOrigin{source, std::move(order)});
    }
    if (at == body.size()) store.entry_origins = std::move(origins);
}

// The sections, when the additions at `position` are whole and their hash agrees.
std::span<const uint8_t> checked_sections(std::span<const uint8_t> file, size_t position) {
    // The position is tested first because file.size() - position would wrap for a position past
    // the end. Room for the prefix and the hash must be certain before their sizes are subtracted
    // from rest.size() below.
    if (position > file.size() || file.size() - position < kPrefixSize + kHashSize) return {};
    const std::span<const uint8_t> rest = file.subspan(position);
    if (get_u32(rest, 0) != kMagic) return {};
    const uint64_t length = get_u32(rest, 4);
    if (length > rest.size() - kPrefixSize - kHashSize) return {};
    const std::span<const uint8_t> sections = rest.subspan(kPrefixSize, length);
    const uint8_t* stored = rest.data() + kPrefixSize + length;
    return sodium_memcmp(stored, hash_of(sections).data(), kHashSize) == 0
               ? sections
               : std::span<const uint8_t>();
}

}  // namespace

std::vector<uint8_t> encode_additions(const Store& store) {
    std::vector<uint8_t> fee_rules;
    for (const FeeSchedule& schedule : store.fee_schedules.records)
        fee_rules.push_back(fee_rule_bits(schedule));
    std::vector<uint8_t> sections;
    append_section(sections, kFeeRules, fee_rules);
    append_section(sections, kClosingPriceDays, closing_price_days(store.closing_prices));
    // A book that never imported a bill keeps the additions it had before imports were known.
    if (std::ranges::any_of(store.journal, [&](const Transaction& record) {
            return store.entry_origins.contains(record.id);
        }))
        append_section(sections, kEntryOrigins, entry_origins(store));

    std::vector<uint8_t> additions(kPrefixSize);
    put_u32(additions, 0, kMagic);
    put_u32(additions, 4, static_cast<uint32_t>(sections.size()));
    additions.insert(additions.end(), sections.begin(), sections.end());
    const Hash hash = hash_of(sections);
    additions.insert(additions.end(), hash.begin(), hash.end());
    return additions;
}

bool apply_additions(Store& store, std::span<const uint8_t> file, size_t position) {
    std::span<const uint8_t> sections = checked_sections(file, position);
    // encode_additions writes the fee rules and closing price sections even when their bodies are
    // empty, so a block it wrote does not come back empty from a check that passed.
    if (sections.empty()) return false;
    while (sections.size() >= kSectionHeaderSize) {
        const uint16_t tag = get_u16(sections, 0);
        const uint64_t length = get_u32(sections, 4);
        if (length > sections.size() - kSectionHeaderSize) return false;
        const auto body = sections.subspan(kSectionHeaderSize, length);
        // A tag that matches none of these tests is stepped over by its length, so the sections
        // after it are still read.
        if (tag == kFeeRules) apply_fee_rules(store.fee_schedules, body);
        if (tag == kClosingPriceDays) apply_closing_price_days(store.closing_prices, body);
        if (tag == kEntryOrigins) apply_entry_origins(store, body);
        sections = sections.subspan(kSectionHeaderSize + length);
    }
    return true;
}

}  // namespace pw
