#pragma once

#include <cstdint>

// The data file, little-endian throughout:
//
//   FileHeader (208 bytes)
//   currencies, categories, closing prices, fee schedules, accounts, transactions, memos:
//       fixed-size records, each table in collection order, nothing between them
//   memo texts: UTF-16LE, back to back in memo order, no terminators
//   our additions (see the end of this file)
//
// text[n] is n UTF-16LE units holding a NUL-terminated string of at most n-1 units, zero-filled.
// date is a SYSTEMTIME: eight u16 (year, month, day of week, day, hour, minute, second, ms);
// records store 0 for the day of week and the milliseconds.
// Unused and padding bytes are written as zero and ignored on reading.

namespace pw::layout {

inline constexpr uint32_t kMagic = 0x12345678;
inline constexpr char16_t kVersionText[] = u"Pursewell PDA 1.0";
inline constexpr uint32_t kDateSize = 16;

// FileHeader
inline constexpr uint32_t kHeaderSize = 208;
inline constexpr uint32_t kMagicOffset = 0;         // u32
inline constexpr uint32_t kHeaderSizeOffset = 4;    // u16: 208
inline constexpr uint32_t kSavedAtOffset = 6;       // date: local time of the save, all members
inline constexpr uint32_t kVersionTextOffset = 22;  // text[24]
inline constexpr uint32_t kVersionTextUnits = 24;
inline constexpr uint32_t kPasswordCheckOffset = 70;  // text[25]: verifier, empty = no password
inline constexpr uint32_t kPasswordCheckUnits = 25;
inline constexpr uint32_t kDescriptorsOffset = 120;     // seven TableDescriptors
inline constexpr uint32_t kMemoTextOffsetOffset = 204;  // u32, counted from the end of the header

// TableDescriptor (12 bytes). Offsets are counted from the end of the header.
inline constexpr uint32_t kDescriptorSize = 12;
inline constexpr uint32_t kDescriptorOffset = 0;      // u32
inline constexpr uint32_t kDescriptorRecordSize = 4;  // u16
inline constexpr uint32_t kDescriptorCount = 6;       // u16
inline constexpr uint32_t kDescriptorNextId = 8;      // u32: 0 for tables without ids

enum Table { currencies, categories, closing_prices, fee_schedules, accounts, transactions, memos };
inline constexpr int kTableCount = 7;
inline constexpr uint16_t kRecordSizes[kTableCount] = {64, 68, 48, 88, 208, 208, 68};

// Currency (64)
namespace currency {
inline constexpr uint32_t kId = 0;    // u32
inline constexpr uint32_t kName = 4;  // text[26]
inline constexpr uint32_t kNameUnits = 26;
inline constexpr uint32_t kRate = 56;  // double: renminbi per unit
}  // namespace currency

// Category (68)
namespace category {
inline constexpr uint32_t kSubId = 0;  // u16: 0 for first-level
inline constexpr uint32_t kTopId = 2;  // u16
inline constexpr uint32_t kName = 4;   // text[30]
inline constexpr uint32_t kNameUnits = 30;
inline constexpr uint32_t kReserved = 64;  // u16; 66: 2 bytes padding
}  // namespace category

// ClosingPrice (48)
namespace closing_price {
inline constexpr uint32_t kCode = 0;  // text[8]
inline constexpr uint32_t kCodeUnits = 8;
inline constexpr uint32_t kName = 16;  // text[12]
inline constexpr uint32_t kNameUnits = 12;
inline constexpr uint32_t kPrice = 40;  // double
}  // namespace closing_price

// FeeSchedule (88)
namespace fee_schedule {
inline constexpr uint32_t kMarketType = 0;  // text[24]
inline constexpr uint32_t kMarketTypeUnits = 24;
inline constexpr uint32_t kCommissionRate = 48;
inline constexpr uint32_t kStampTaxRate = 56;
inline constexpr uint32_t kMinCommission = 64;
inline constexpr uint32_t kTransferFee = 72;
inline constexpr uint32_t kSurcharge = 80;  // all double
}  // namespace fee_schedule

// Account (208)
namespace account {
inline constexpr uint32_t kId = 0;         // u32
inline constexpr uint32_t kName = 4;       // text[24]
inline constexpr uint32_t kKindText = 52;  // text[24]
inline constexpr uint32_t kBank = 100;     // text[24]
inline constexpr uint32_t kTextUnits = 24;
inline constexpr uint32_t kPhone = 148;  // text[16]
inline constexpr uint32_t kPhoneUnits = 16;
inline constexpr uint32_t kPasswordMemo = 180;  // text[8]
inline constexpr uint32_t kPasswordMemoUnits = 8;
inline constexpr uint32_t kKind = 196;     // u16; 198: 2 bytes padding
inline constexpr uint32_t kBalance = 200;  // double, ignored on reading
}  // namespace account

// Transaction (208)
namespace transaction {
inline constexpr uint32_t kId = 0;             // u32
inline constexpr uint32_t kDate = 4;           // date
inline constexpr uint32_t kStamp = 20;         // date
inline constexpr uint32_t kAccount = 36;       // u32 account id, 0 = none
inline constexpr uint32_t kOtherAccount = 40;  // u32 account id, 0 = none
inline constexpr uint32_t kCategory = 44;      // u32: category key in the low half, 0 = none
inline constexpr uint32_t kAmount = 48;        // double
inline constexpr uint32_t kOtherAmount = 56;   // double
inline constexpr uint32_t kCode = 64;          // text[8]
inline constexpr uint32_t kCodeUnits = 8;
inline constexpr uint32_t kPrice = 80;       // double
inline constexpr uint32_t kQuantity = 88;    // i32; 92: 4 bytes unused
inline constexpr uint32_t kCommission = 96;  // double
inline constexpr uint32_t kFees = 104;       // double
inline constexpr uint32_t kRealized = 112;   // double
inline constexpr uint32_t kKind = 120;       // u16
inline constexpr uint32_t kBook = 122;       // u16: 0 household, 1 securities
inline constexpr uint32_t kNote = 124;       // text[42]
inline constexpr uint32_t kNoteUnits = 42;
}  // namespace transaction

// Memo (68)
namespace memo {
inline constexpr uint32_t kId = 0;            // u32
inline constexpr uint32_t kStartDate = 4;     // date
inline constexpr uint32_t kEndDate = 20;      // date
inline constexpr uint32_t kNextDate = 36;     // date, kept when it lies in the schedule
inline constexpr uint32_t kPeriodicity = 52;  // u16
inline constexpr uint32_t kAdvanceDays = 54;  // u16
inline constexpr uint32_t kFinished = 56;     // u16; 58: 2 bytes padding
inline constexpr uint32_t kTextOffset = 60;   // u32, in UTF-16 units into the memo text area
inline constexpr uint32_t kTextLength = 64;   // u16, at most 1023; 66: 2 bytes padding
inline constexpr uint32_t kMaxTextLength = 1023;
}  // namespace memo

// Our additions, after the memo texts: a reader of the layout above stops at the end of the
// last memo text and never looks here, and files without them (the handheld's) load as they
// always did. Additions that do not check are ignored as a whole.
//
//   u32 kAdditionsMagic
//   u32 N, the bytes of the sections
//   N bytes of sections, each: u16 tag, u16 zero, u32 length L, L bytes
//   16 bytes: BLAKE2b-128 (libsodium crypto_generichash, no key) of the N bytes
//
// A section whose count disagrees with its table is ignored; an unknown tag is skipped.
namespace additions {
inline constexpr uint32_t kMagic = 0x31415750;  // "PWA1"
inline constexpr uint32_t kPrefixSize = 8;
inline constexpr uint32_t kSectionHeaderSize = 8;
inline constexpr uint32_t kHashSize = 16;
// One byte per fee schedule, in table order: bit 0 stamp tax on sales only, bit 1 transfer fee
// as a fraction of the trade value. Without it: both sides, per 1,000 units.
inline constexpr uint16_t kFeeRules = 1;
inline constexpr uint8_t kStampTaxOnSalesOnly = 1;
inline constexpr uint8_t kTransferFeeOnValue = 2;
// One u32 per closing price, in table order: the trading day of the price as the number
// yyyymmdd (20261211), 0 when not known. Without it every day is unknown.
inline constexpr uint16_t kClosingPriceDays = 2;
// One entry per journal record, in table order: u8 the kind of bill it was imported from (0: not
// imported); when not 0, u8 L, then L units of UTF-16LE: the bill's numbers of the payment, and of
// the refunds taken off it, a line feed (U+000A) between them. Written only when a record was
// imported; without it none was.
inline constexpr uint16_t kEntryOrigins = 3;
inline constexpr uint32_t kMostNumberUnits = 255;
}  // namespace additions

// No data file is larger: the largest header a file can declare, every table full, every memo
// text at its longest, and our additions. A bigger file is not read into memory.
inline constexpr uint64_t kMaxRecordCount = 65535;
inline constexpr uint64_t kLargestAdditionsSize =
    additions::kPrefixSize + 3 * additions::kSectionHeaderSize + kMaxRecordCount * (1 + 4) +
    kMaxRecordCount * (2 + 2 * additions::kMostNumberUnits) + additions::kHashSize;
inline constexpr uint64_t kLargestFileSize =
    uint64_t{UINT16_MAX} +
    kMaxRecordCount * (kRecordSizes[0] + kRecordSizes[1] + kRecordSizes[2] + kRecordSizes[3] +
                       kRecordSizes[4] + kRecordSizes[5] + kRecordSizes[6]) +
    kMaxRecordCount * 2 * memo::kMaxTextLength + kLargestAdditionsSize;

}  // namespace pw::layout
