/*
 * Converts each kind of stored record between its in-memory struct and its fixed-size bytes, field
 * by field, at the offsets and text widths named in the layout namespace. Each encoder and its
 * decoder use the same constants, so a field changed in one must be changed in the other. Pointers
 * cannot be stored: a transaction is written with ids and a category key, and is read into a
 * StoredTransaction whose references are resolved later. A memo's text likewise travels apart from
 * its record. Some fields are left out on purpose on one side or both, as noted where that
 * happens.
 */
#include "store/record_codec.h"

#include "store/byte_fields.h"
#include "store/category_list.h"
#include "store/file_layout.h"

namespace pw {

using namespace layout;

// The buffer must be zeroed beforehand, as only the named fields are written; any gap between them
// keeps what the buffer held.
void encode_currency(std::span<uint8_t> bytes, const Currency& c) {
    put_u32(bytes, currency::kId, c.id);
    put_text(bytes, currency::kName, currency::kNameUnits, c.name);
    put_f64(bytes, currency::kRate, c.rate);
}

void encode_category(std::span<uint8_t> bytes, const Category& c) {
    // Both ids are stored, though other records refer to a category by one key. For sub_id 3 under
    // top_id 1 that key is 3; for a first-level category with sub_id 0 and top_id 1 it is 1.
    put_u16(bytes, category::kSubId, c.sub_id);
    put_u16(bytes, category::kTopId, c.top_id);
    put_text(bytes, category::kName, category::kNameUnits, c.name);
    // Carried through unchanged, so a value read from a file is written back as it was.
    put_u16(bytes, category::kReserved, c.reserved);
}

// The day the price is of has no place in this record; priced_on is kept in the data file's
// additions, so encoding and decoding a price here loses it.
void encode_closing_price(std::span<uint8_t> bytes, const ClosingPrice& p) {
    put_text(bytes, closing_price::kCode, closing_price::kCodeUnits, p.code);
    put_text(bytes, closing_price::kName, closing_price::kNameUnits, p.name);
    put_f64(bytes, closing_price::kPrice, p.price);
}

// Only the market type and the five numbers are written. Who pays stamp tax and how the transfer
// fee is counted belong to the additions and must be saved separately.
void encode_fee_schedule(std::span<uint8_t> bytes, const FeeSchedule& s) {
    put_text(bytes, fee_schedule::kMarketType, fee_schedule::kMarketTypeUnits, s.market_type);
    put_f64(bytes, fee_schedule::kCommissionRate, s.commission_rate);
    put_f64(bytes, fee_schedule::kStampTaxRate, s.stamp_tax_rate);
    put_f64(bytes, fee_schedule::kMinCommission, s.min_commission);
    put_f64(bytes, fee_schedule::kTransferFee, s.transfer_fee);
    put_f64(bytes, fee_schedule::kSurcharge, s.surcharge);
}

void encode_account(std::span<uint8_t> bytes, const Account& a) {
    put_u32(bytes, account::kId, a.id);
    put_text(bytes, account::kName, account::kTextUnits, a.name);
    put_text(bytes, account::kKindText, account::kTextUnits, a.kind_text);
    put_text(bytes, account::kBank, account::kTextUnits, a.bank);
    put_text(bytes, account::kPhone, account::kPhoneUnits, a.phone);
    put_text(bytes, account::kPasswordMemo, account::kPasswordMemoUnits, a.password_memo);
    // The kind is stored as a number next to its text in kind_text; nothing here makes the two
    // agree.
    put_u16(bytes, account::kKind, a.kind);
    // Written although decode_account ignores it, so the record still holds the balance at the
    // time of saving.
    put_f64(bytes, account::kBalance, a.balance);
}

void encode_transaction(std::span<uint8_t> bytes, const Transaction& t) {
    put_u32(bytes, transaction::kId, t.id);
    // The date is reduced before writing, so two dates that differ only in weekday or milliseconds
    // give the same bytes.
    put_date(bytes, transaction::kDate, without_weekday_and_milliseconds(t.date));
    put_date(bytes, transaction::kStamp, without_weekday_and_milliseconds(t.stamp));
    // Id 0 stands for no account, so a real account must not have id 0. The pointers must still
    // point to live records when this runs.
    put_u32(bytes, transaction::kAccount, t.account ? t.account->id : 0);
    put_u32(bytes, transaction::kOtherAccount, t.other_account ? t.other_account->id : 0);
    // The 16-bit key is widened to fill a four-byte field, which leaves the upper half zero.
    put_u32(bytes, transaction::kCategory, t.category ? category_key(*t.category) : 0);
    put_f64(bytes, transaction::kAmount, t.amount);
    put_f64(bytes, transaction::kOtherAmount, t.other_amount);
    put_text(bytes, transaction::kCode, transaction::kCodeUnits, t.code);
    put_f64(bytes, transaction::kPrice, t.price);
    // The sign survives the round trip: -100 is stored as 4294967196 and the cast in
    // decode_transaction turns it back into -100.
    put_u32(bytes, transaction::kQuantity, static_cast<uint32_t>(t.quantity));
    put_f64(bytes, transaction::kCommission, t.commission);
    put_f64(bytes, transaction::kFees, t.fees);
    put_f64(bytes, transaction::kRealized, t.realized);
    put_u16(bytes, transaction::kKind, t.kind);
    put_u16(bytes, transaction::kBook, t.book);
    put_text(bytes, transaction::kNote, transaction::kNoteUnits, t.note);
}

// m.text is not looked at: the caller places the text and passes its position and length, which
// must describe the text it really wrote. The length has 16 bits, so it cannot exceed 65535.
void encode_memo(std::span<uint8_t> bytes, const Memo& m, uint32_t text_offset,
                 uint16_t text_length) {
    put_u32(bytes, memo::kId, m.id);
    put_date(bytes, memo::kStartDate, without_weekday_and_milliseconds(m.start_date));
    put_date(bytes, memo::kEndDate, without_weekday_and_milliseconds(m.end_date));
    put_date(bytes, memo::kNextDate, without_weekday_and_milliseconds(m.next_date));
    put_u16(bytes, memo::kPeriodicity, m.periodicity);
    put_u16(bytes, memo::kAdvanceDays, m.advance_days);
    put_u16(bytes, memo::kFinished, m.finished);
    put_u32(bytes, memo::kTextOffset, text_offset);
    put_u16(bytes, memo::kTextLength, text_length);
}

Currency decode_currency(std::span<const uint8_t> bytes) {
    // Designated initialisers must follow the order of the struct's members, whatever order the
    // fields have in the file.
    return {.id = get_u32(bytes, currency::kId),
            .name = get_text(bytes, currency::kName, currency::kNameUnits),
            .rate = get_f64(bytes, currency::kRate)};
}

Category decode_category(std::span<const uint8_t> bytes) {
    return {.sub_id = get_u16(bytes, category::kSubId),
            .top_id = get_u16(bytes, category::kTopId),
            .name = get_text(bytes, category::kName, category::kNameUnits),
            .reserved = get_u16(bytes, category::kReserved)};
}

ClosingPrice decode_closing_price(std::span<const uint8_t> bytes) {
    // priced_on is not named, so it starts out empty until the additions supply a day.
    return {.code = get_text(bytes, closing_price::kCode, closing_price::kCodeUnits),
            .name = get_text(bytes, closing_price::kName, closing_price::kNameUnits),
            .price = get_f64(bytes, closing_price::kPrice)};
}

FeeSchedule decode_fee_schedule(std::span<const uint8_t> bytes) {
    // The two rule fields keep their defaults, stamp tax on both sides and a transfer fee per
    // thousand units, unless the additions change them later.
    return {
        .market_type = get_text(bytes, fee_schedule::kMarketType, fee_schedule::kMarketTypeUnits),
        .commission_rate = get_f64(bytes, fee_schedule::kCommissionRate),
        .stamp_tax_rate = get_f64(bytes, fee_schedule::kStampTaxRate),
        .min_commission = get_f64(bytes, fee_schedule::kMinCommission),
        .transfer_fee = get_f64(bytes, fee_schedule::kTransferFee),
        .surcharge = get_f64(bytes, fee_schedule::kSurcharge)};
}

Account decode_account(std::span<const uint8_t> bytes) {
    // The balance keeps its default of 0.0, so the account is not ready to show until the journal
    // has been applied.
    Account a;
    a.id = get_u32(bytes, account::kId);
    a.name = get_text(bytes, account::kName, account::kTextUnits);
    a.kind_text = get_text(bytes, account::kKindText, account::kTextUnits);
    a.bank = get_text(bytes, account::kBank, account::kTextUnits);
    a.phone = get_text(bytes, account::kPhone, account::kPhoneUnits);
    a.password_memo = get_text(bytes, account::kPasswordMemo, account::kPasswordMemoUnits);
    a.kind = get_u16(bytes, account::kKind);
    return a;
}

StoredTransaction decode_transaction(std::span<const uint8_t> bytes) {
    StoredTransaction stored;
    Transaction& t = stored.record;
    t.id = get_u32(bytes, transaction::kId);
    t.date = without_weekday_and_milliseconds(get_date(bytes, transaction::kDate));
    // Unlike the date above, the stamp is taken just as get_date returns it; it is reduced only
    // when the record is encoded again.
    t.stamp = get_date(bytes, transaction::kStamp);
    t.amount = get_f64(bytes, transaction::kAmount);
    t.other_amount = get_f64(bytes, transaction::kOtherAmount);
    t.code = get_text(bytes, transaction::kCode, transaction::kCodeUnits);
    t.price = get_f64(bytes, transaction::kPrice);
    t.quantity = static_cast<int32_t>(get_u32(bytes, transaction::kQuantity));
    t.commission = get_f64(bytes, transaction::kCommission);
    t.fees = get_f64(bytes, transaction::kFees);
    t.realized = get_f64(bytes, transaction::kRealized);
    t.kind = get_u16(bytes, transaction::kKind);
    t.book = get_u16(bytes, transaction::kBook);
    t.note = get_text(bytes, transaction::kNote, transaction::kNoteUnits);
    // The ids are handed on as numbers because the accounts they name are not at hand here. The
    // pointers in the record stay null until the caller looks them up, with 0 meaning none.
    stored.account_id = get_u32(bytes, transaction::kAccount);
    stored.other_account_id = get_u32(bytes, transaction::kOtherAccount);
    // Only the low 16 bits carry the key.
    stored.category_key = static_cast<uint16_t>(get_u32(bytes, transaction::kCategory));
    return stored;
}

StoredMemo decode_memo(std::span<const uint8_t> bytes) {
    StoredMemo stored;
    Memo& m = stored.record;
    m.id = get_u32(bytes, memo::kId);
    // The same reduction as in encode_memo, so a date in memory equals what the next save will
    // write.
    m.start_date = without_weekday_and_milliseconds(get_date(bytes, memo::kStartDate));
    m.end_date = without_weekday_and_milliseconds(get_date(bytes, memo::kEndDate));
    // Read back so that acknowledged reminders stay acknowledged; restoring decides whether the
    // stored date can be trusted.
    m.next_date = without_weekday_and_milliseconds(get_date(bytes, memo::kNextDate));
    m.periodicity = get_u16(bytes, memo::kPeriodicity);
    m.advance_days = get_u16(bytes, memo::kAdvanceDays);
    // Kept as the raw number, not turned into a bool, so any stored value survives a load and
    // save.
    m.finished = get_u16(bytes, memo::kFinished);
    // Position and length are passed on unchecked, so the caller must hold them against the size
    // of the text area before reading the text. The record's own text is still empty.
    stored.text_offset = get_u32(bytes, memo::kTextOffset);
    stored.text_length = get_u16(bytes, memo::kTextLength);
    return stored;
}

}  // namespace pw
