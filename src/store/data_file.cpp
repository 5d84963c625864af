/*
 * Turns a whole Store into the bytes of the data file and back, and wraps both directions with the
 * file system work. On the way out the record counts fix the table offsets, then the tables are
 * written in table order, followed by the memo texts and the additions. On the way in the header
 * and the memo positions are tested against the file size before a single record is restored, and
 * accounts and categories come before the transactions that point at them. Both loading functions
 * clear the store first, so a refused file leaves it empty.
 */
#include "store/data_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>

#include "store/atomic_file.h"
#include "store/byte_fields.h"
#include "store/file_additions.h"
#include "store/file_layout.h"
#include "store/journal_operations.h"
#include "store/mapped_file.h"
#include "store/memo_restore.h"
#include "store/password.h"
#include "store/record_codec.h"

namespace pw {

using namespace layout;

namespace {

// One table's entry in the header. `offset` counts from the end of the header, so the first table
// has offset 0; `next_id` carries the collection's counter and is written as 0 for closing prices
// and fee schedules.
struct Descriptor {
    uint32_t offset = 0;
    uint16_t record_size = 0;
    uint16_t count = 0;
    uint32_t next_id = 0;
};

size_t descriptor_position(int table) {
    return kDescriptorsOffset + kDescriptorSize * table;
}

void put_descriptor(std::span<uint8_t> header, int table, const Descriptor& d) {
    const size_t at = descriptor_position(table);
    put_u32(header, at + kDescriptorOffset, d.offset);
    put_u16(header, at + kDescriptorRecordSize, d.record_size);
    put_u16(header, at + kDescriptorCount, d.count);
    put_u32(header, at + kDescriptorNextId, d.next_id);
}

Descriptor get_descriptor(std::span<const uint8_t> header, int table) {
    const size_t at = descriptor_position(table);
    return {get_u32(header, at + kDescriptorOffset), get_u16(header, at + kDescriptorRecordSize),
            get_u16(header, at + kDescriptorCount), get_u32(header, at + kDescriptorNextId)};
}

// Cuts a memo text to the length the file allows. The total size, the record lengths and the
// written text are all derived through here, so they cannot disagree about a long memo. The view
// points into the memo and lasts only as long as its text is unchanged.
std::u16string_view stored_memo_text(const Memo& memo) {
    return std::u16string_view(memo.text).substr(0, memo::kMaxTextLength);
}

// Writes the records of one table at `position`, each through `encode`, and returns the end.
template <typename Range, typename Encode>
size_t put_table(std::span<uint8_t> file, size_t position, int table, const Range& records,
                 Encode encode) {
    for (const auto& record : records) {
        encode(file.subspan(position, kRecordSizes[table]), record);
        position += kRecordSizes[table];
    }
    return position;
}

// The writer derives every offset from the counts; a file whose offsets say otherwise has a
// damaged header (one flipped count byte would otherwise drop records without a word).
bool offsets_agree_with_counts(const std::array<Descriptor, kTableCount>& tables,
                               uint32_t memo_text_offset) {
    // Walks the tables with a running sum of count times record size. With one currency (64 bytes)
    // and two categories (68 each) the offsets must be 0, 64 and 200, and the memo texts must
    // start where the last table ends.
    uint64_t expected = 0;
    for (int table = 0; table < kTableCount; ++table) {
        if (tables[table].offset != expected) return false;
        expected += uint64_t{tables[table].count} * kRecordSizes[table];
    }
    return memo_text_offset == expected;
}

// Everything the reader will touch, checked against the file size; a reason when it does not fit.
std::string find_damage(std::span<const uint8_t> bytes,
                        const std::array<Descriptor, kTableCount>& tables, uint16_t header_size,
                        uint32_t memo_text_offset) {
    if (!offsets_agree_with_counts(tables, memo_text_offset))
        return "the table offsets of the header disagree with the record counts";
    const uint64_t size = bytes.size();
    // The first six tables are measured from the fixed header size, because the decoder reads them
    // from there; the memos below are measured from the header size stored in the file.
    uint64_t end = kHeaderSize;
    static const char* const kNames[] = {"currency",     "category", "closing-price",
                                         "fee-schedule", "account",  "transaction"};
    for (int table = 0; table < memos; ++table) {
        end += uint64_t{tables[table].count} * kRecordSizes[table];
        if (end > size) {
            return std::string("the ") + kNames[table] + " table runs past the end of the file";
        }
    }
    const Descriptor& memo_table = tables[memos];
    // The stored record size is only the distance between memo records, while the decoder reads
    // the fixed size from each. The bound must hold before `subspan`, whose behaviour is undefined
    // outside the span.
    for (uint32_t i = 0; i < memo_table.count; ++i) {
        const uint64_t at =
            uint64_t{header_size} + memo_table.offset + uint64_t{memo_table.record_size} * i;
        if (at + kRecordSizes[memos] > size)
            return "memo record " + std::to_string(i + 1) + " lies past the end of the file";
        const StoredMemo stored = decode_memo(bytes.subspan(at, kRecordSizes[memos]));
        if (stored.text_length > memo::kMaxTextLength)
            return "memo " + std::to_string(i + 1) + " has a text longer than 1023 units";
        // Text offsets count 16-bit units, hence the doubling. The sum is done in 64 bits because
        // a stored offset of 0xFFFFFFFF doubles to 8589934590, which would wrap in 32 bits and
        // could look like a position inside the file.
        const uint64_t text_at =
            uint64_t{header_size} + memo_text_offset + 2 * uint64_t{stored.text_offset};
        if (text_at + 2 * uint64_t{stored.text_length} > size)
            return "the text of memo " + std::to_string(i + 1) + " lies past the end of the file";
    }
    return {};
}

// Needs accounts and categories to be restored already: the ids in each record are exchanged here
// for pointers into those collections, and an id without a match leaves a null pointer. The clock
// is read once, so the whole batch is handed the same load time.
void restore_transactions(Store& store, std::span<const uint8_t> table, uint16_t count) {
    store.journal.reserve(count);
    const Date loaded_at = local_now();
    for (uint16_t i = 0; i < count; ++i) {
        StoredTransaction stored =
            decode_transaction(table.subspan(size_t{i} * kRecordSizes[transactions]));
        stored.record.account = find_account(store.accounts, stored.account_id);
        stored.record.other_account = find_account(store.accounts, stored.other_account_id);
        stored.record.category = store.categories.find(stored.category_key);
        journal_restore_record(store.journal, std::move(stored.record), loaded_at);
    }
}

}  // namespace

// Works in two passes: the counts give the offsets and the exact file size, then the records are
// written into the zero-filled buffer.
std::vector<uint8_t> encode_data_file(const Store& store, const Date& saved_at) {
    const std::array<size_t, kTableCount> counts = {
        store.currencies.size(),     store.categories.size(),
        store.closing_prices.size(), store.fee_schedules.records.size(),
        store.accounts.size(),       store.journal.size(),
        store.memos.size()};
    const std::array<uint32_t, kTableCount> next_ids = {
        store.currencies.counter(), store.categories.counter(), 0, 0, store.accounts.counter(),
        store.journal.counter(),    store.memos.counter()};
    std::array<Descriptor, kTableCount> tables{};
    uint32_t offset = 0;
    for (int table = 0; table < kTableCount; ++table) {
        // The count field has 16 bits, so this cast needs a collection of at most kMaxRecords;
        // 65536 records would be stored as 0.
        tables[table] = {offset, kRecordSizes[table], static_cast<uint16_t>(counts[table]),
                         next_ids[table]};
        offset += static_cast<uint32_t>(counts[table] * kRecordSizes[table]);
    }
    const uint32_t memo_text_offset = offset;
    size_t memo_units = 0;
    for (const Memo& memo : store.memos) memo_units += stored_memo_text(memo).size();

    std::vector<uint8_t> file(kHeaderSize + memo_text_offset + 2 * memo_units, 0);
    const std::span<uint8_t> bytes(file);
    put_u32(bytes, kMagicOffset, kMagic);
    put_u16(bytes, kHeaderSizeOffset, kHeaderSize);
    put_date(bytes, kSavedAtOffset, saved_at);
    put_text(bytes, kVersionTextOffset, kVersionTextUnits, kVersionText);
    put_text(bytes, kPasswordCheckOffset, kPasswordCheckUnits, store.password_check);
    for (int table = 0; table < kTableCount; ++table) put_descriptor(bytes, table, tables[table]);
    put_u32(bytes, kMemoTextOffsetOffset, memo_text_offset);

    // `at` passes from one table to the next, so these calls must follow the table numbers: the
    // descriptors above were computed in that order.
    size_t at = kHeaderSize;
    at = put_table(bytes, at, currencies, store.currencies, encode_currency);
    at = put_table(bytes, at, categories, store.categories, encode_category);
    at = put_table(bytes, at, closing_prices, store.closing_prices, encode_closing_price);
    at = put_table(bytes, at, fee_schedules, store.fee_schedules.records, encode_fee_schedule);
    at = put_table(bytes, at, accounts, store.accounts, encode_account);
    at = put_table(bytes, at, transactions, store.journal, encode_transaction);
    // Counts units across the memo records, through the lambda's reference. Texts of 2, 0 and 1
    // units get the offsets 0, 2 and 2.
    uint32_t text_offset = 0;
    at = put_table(bytes, at, memos, store.memos, [&](std::span<uint8_t> record, const Memo& memo) {
        const auto length = static_cast<uint16_t>(stored_memo_text(memo).size());
        encode_memo(record, memo, text_offset, length);
        text_offset += length;
    });
    // The texts go out in the same order as their records, without terminators or gaps, so that
    // they land on the offsets just stored.
    for (const Memo& memo : store.memos) {
        const std::u16string_view text = stored_memo_text(memo);
        put_units(bytes, at, text);
        at += 2 * text.size();
    }
    const std::vector<uint8_t> additions = encode_additions(store);
    file.insert(file.end(), additions.begin(), additions.end());
    return file;
}

LoadResult decode_data_file(Store& store, std::span<const uint8_t> bytes) {
    clear_store(store);
    // The length is tested in two steps around the magic number: a short file with another first
    // word is foreign, while one with the right word and an incomplete header is damaged.
    if (bytes.size() < sizeof kMagic)
        return {LoadOutcome::damaged, "the file is too short to be a data file"};
    if (get_u32(bytes, kMagicOffset) != kMagic)
        return {LoadOutcome::foreign, "the file is not a data file (wrong magic number)"};
    if (bytes.size() < kHeaderSize)
        return {LoadOutcome::damaged, "the file is shorter than its 208-byte header"};

    std::array<Descriptor, kTableCount> tables;
    for (int table = 0; table < kTableCount; ++table) tables[table] = get_descriptor(bytes, table);
    const uint16_t header_size = get_u16(bytes, kHeaderSizeOffset);
    const uint32_t memo_text_offset = get_u32(bytes, kMemoTextOffsetOffset);
    // The loops below read without further bounds tests and rely on this call having passed. The
    // store is still empty at this point.
    if (std::string damage = find_damage(bytes, tables, header_size, memo_text_offset);
        !damage.empty()) {
        return {LoadOutcome::damaged, std::move(damage)};
    }

    store.password_check = get_text(bytes, kPasswordCheckOffset, kPasswordCheckUnits);
    // The first six tables follow the header back to back, each at its fixed record size.
    size_t at = kHeaderSize;
    // Moves the shared `at` forward by one table per call, so the calls must come in file order,
    // with none left out even when its table is empty.
    auto each_record = [&](int table, auto restore) {
        for (uint16_t i = 0; i < tables[table].count; ++i) {
            restore(bytes.subspan(at, kRecordSizes[table]));
            at += kRecordSizes[table];
        }
    };
    // The stored counter goes in before the records, since restoring advances it: a stored 20
    // followed by one currency ends at 21.
    store.currencies.set_counter(tables[currencies].next_id);
    each_record(currencies,
                [&](auto record) { store.currencies.restore(decode_currency(record)); });
    store.categories.set_counter(tables[categories].next_id);
    each_record(categories,
                [&](auto record) { store.categories.restore(decode_category(record)); });
    each_record(closing_prices, [&](auto record) {
        ClosingPrice price = decode_closing_price(record);
        store.closing_prices.add(std::move(price.code), std::move(price.name), price.price);
    });
    each_record(fee_schedules, [&](auto record) {
        append_fee_schedule(store.fee_schedules, decode_fee_schedule(record));
    });
    store.accounts.set_counter(tables[accounts].next_id);
    each_record(accounts, [&](auto record) { store.accounts.restore(decode_account(record)); });
    store.journal.set_counter(tables[transactions].next_id);
    restore_transactions(store, bytes.subspan(at), tables[transactions].count);

    const Descriptor& memo_table = tables[memos];
    store.memos.set_counter(memo_table.next_id);
    const size_t memo_texts_at = size_t{header_size} + memo_text_offset;
    // Starts at the beginning of the text area so that a file without memos still has a place to
    // look for the additions. The maximum is taken because nothing requires the text offsets to
    // ascend.
    size_t memo_texts_end = memo_texts_at;
    for (uint32_t i = 0; i < memo_table.count; ++i) {
        const size_t record_at =
            size_t{header_size} + memo_table.offset + size_t{memo_table.record_size} * i;
        const auto record = bytes.subspan(record_at, kRecordSizes[memos]);
        StoredMemo stored = decode_memo(record);
        const size_t text_at = memo_texts_at + 2 * size_t{stored.text_offset};
        stored.record.text = get_units(bytes, text_at, stored.text_length);
        memo_texts_end = std::max(memo_texts_end, text_at + 2 * size_t{stored.text_length});
        restore_memo(store.memos, std::move(stored.record));
    }
    apply_additions(store, bytes, memo_texts_end);
    return {LoadOutcome::loaded, {}};
}

LoadResult load_data_file(Store& store, const std::filesystem::path& path) {
    clear_store(store);
    // Looked at before it is opened: a FIFO would block the start, a huge file exhaust memory.
    std::error_code error;
    // A status that cannot be determined, for example for lack of access, yields a type that is
    // neither not_found nor regular, so it ends as unreadable without a test of `error`.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return {LoadOutcome::missing, "no file at " + path.string()};
    if (status.type() != std::filesystem::file_type::regular)
        return {LoadOutcome::unreadable, path.string() + " is not a regular file"};
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kLargestFileSize) {
        return {LoadOutcome::damaged, path.string() + " is larger than any data file (" +
                                          std::to_string(size) + " bytes)"};
    }
    try {
        const std::optional<MappedFile> file = MappedFile::open(path, kLargestFileSize);
        if (!file) return {LoadOutcome::unreadable, "cannot read " + path.string()};
        // `file` lives until the end of the try block, which keeps the span valid for the whole
        // decode.
        return decode_data_file(store, file->bytes());
    } catch (const std::bad_alloc&) {
        // Memory can run out halfway through the restore, so the records already taken in have to
        // be removed again.
        clear_store(store);
        return {LoadOutcome::unreadable, "not enough memory to read " + path.string()};
    }
}

SaveResult save_data_file(Store& store, const std::filesystem::path& path, const FileCalls& calls) {
    // Comes before the encoding so that the file receives the verifier. This is why the store is
    // not const, and the change remains in the store even when the write fails.
    upgrade_plain_password(store);
    try {
        const std::vector<uint8_t> bytes = encode_data_file(store, local_now());
        FileProblem problem = write_file_atomically(path, bytes, calls);
        // Braced values are evaluated from left to right, so success is read from `problem` before
        // its detail is moved out.
        return {!problem, std::move(problem.detail), problem.system_error};
    } catch (const std::bad_alloc&) {
        return {false, "not enough memory to save " + path.string(), ENOMEM};
    }
}

}  // namespace pw
