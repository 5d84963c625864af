#pragma once

#include <cstdint>
#include <span>

#include "store/records.h"

namespace pw {

// One stored record to or from its fixed-size bytes (layouts in store/file_layout.h). Encoders
// expect a zeroed buffer of the record's size; decoders a buffer at least that long.

void encode_currency(std::span<uint8_t> bytes, const Currency& currency);
void encode_category(std::span<uint8_t> bytes, const Category& category);
void encode_closing_price(std::span<uint8_t> bytes, const ClosingPrice& price);
void encode_fee_schedule(std::span<uint8_t> bytes, const FeeSchedule& schedule);
void encode_account(std::span<uint8_t> bytes, const Account& account);
// References become the account ids and the category key (0 when none).
void encode_transaction(std::span<uint8_t> bytes, const Transaction& transaction);
// The text itself goes to the memo text area; the record says where it lies and how long it is.
void encode_memo(std::span<uint8_t> bytes, const Memo& memo, uint32_t text_offset,
                 uint16_t text_length);

Currency decode_currency(std::span<const uint8_t> bytes);
Category decode_category(std::span<const uint8_t> bytes);
ClosingPrice decode_closing_price(std::span<const uint8_t> bytes);
FeeSchedule decode_fee_schedule(std::span<const uint8_t> bytes);
// The stored balance is not taken: balances are rebuilt from the journal.
Account decode_account(std::span<const uint8_t> bytes);

// A transaction before its references are resolved.
struct StoredTransaction {
    Transaction record;  // references unset
    uint32_t account_id = 0;
    uint32_t other_account_id = 0;
    uint16_t category_key = 0;
};
StoredTransaction decode_transaction(std::span<const uint8_t> bytes);

// A memo record without its text, and where the text lies.
struct StoredMemo {
    Memo record;
    uint32_t text_offset = 0;
    uint16_t text_length = 0;
};
StoredMemo decode_memo(std::span<const uint8_t> bytes);

}  // namespace pw
