/*
 * Converts integers, doubles, UTF-16 text and dates to and from little-endian bytes at given
 * offsets. Everything wider is built from the 16-bit pair put_u16 and get_u16, so byte order is
 * decided there alone. No function checks bounds, and each writer's layout must match its
 * reader's.
 */
#include "store/byte_fields.h"

#include <bit>
#include <cstring>

namespace pw {

void put_u16(std::span<uint8_t> bytes, size_t offset, uint16_t value) {
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void put_u32(std::span<uint8_t> bytes, size_t offset, uint32_t value) {
    put_u16(bytes, offset, static_cast<uint16_t>(value));
    put_u16(bytes, offset + 2, static_cast<uint16_t>(value >> 16));
}

void put_f64(std::span<uint8_t> bytes, size_t offset, double value) {
    // The bit pattern is copied, not the numeric value, so get_f64 returns exactly the double that
    // was stored.
    const auto bits = std::bit_cast<uint64_t>(value);
    put_u32(bytes, offset, static_cast<uint32_t>(bits));
    put_u32(bytes, offset + 4, static_cast<uint32_t>(bits >> 32));
}

void put_units(std::span<uint8_t> bytes, size_t offset, std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) put_u16(bytes, offset + 2 * i, text[i]);
}

void put_text(std::span<uint8_t> bytes, size_t offset, size_t units, std::u16string_view text) {
    // units counts the whole field including its terminator and must be at least 1, because units
    // - 1 is unsigned and would wrap at 0. With units 4, "abcde" is cut to "abc" and one zero unit
    // follows; "a" is followed by three.
    const std::u16string_view kept = text.substr(0, units - 1);
    put_units(bytes, offset, kept);
    std::memset(bytes.data() + offset + 2 * kept.size(), 0, 2 * (units - kept.size()));
}

void put_date(std::span<uint8_t> bytes, size_t offset, const Date& date) {
    // This order is the stored layout, 16 bytes in all; get_date reads the same members at offsets
    // 0 to 14.
    const uint16_t members[] = {date.year, date.month,  date.day_of_week, date.day,
                                date.hour, date.minute, date.second,      date.milliseconds};
    for (size_t i = 0; i < 8; ++i) put_u16(bytes, offset + 2 * i, members[i]);
}

uint16_t get_u16(std::span<const uint8_t> bytes, size_t offset) {
    return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

uint32_t get_u32(std::span<const uint8_t> bytes, size_t offset) {
    // The upper half is widened before the shift; as a promoted signed int, a value of 0x8000 or
    // more would reach the sign bit.
    return get_u16(bytes, offset) | static_cast<uint32_t>(get_u16(bytes, offset + 2)) << 16;
}

double get_f64(std::span<const uint8_t> bytes, size_t offset) {
    const uint64_t bits = get_u32(bytes, offset) | static_cast<uint64_t>(get_u32(bytes, offset + 4))
                                                       << 32;
    return std::bit_cast<double>(bits);
}

std::u16string get_units(std::span<const uint8_t> bytes, size_t offset, size_t units) {
    std::u16string text(units, u'\0');
    for (size_t i = 0; i < units; ++i) text[i] = get_u16(bytes, offset + 2 * i);
    return text;
}

std::u16string get_text(std::span<const uint8_t> bytes, size_t offset, size_t units) {
    // The scan stops at units - 1 even without a NUL, so the last unit is never part of the
    // result.
    size_t length = 0;
    while (length < units - 1 && get_u16(bytes, offset + 2 * length) != 0) ++length;
    return get_units(bytes, offset, length);
}

Date get_date(std::span<const uint8_t> bytes, size_t offset) {
    Date date;
    date.year = get_u16(bytes, offset);
    date.month = get_u16(bytes, offset + 2);
    date.day_of_week = get_u16(bytes, offset + 4);
    date.day = get_u16(bytes, offset + 6);
    date.hour = get_u16(bytes, offset + 8);
    date.minute = get_u16(bytes, offset + 10);
    date.second = get_u16(bytes, offset + 12);
    date.milliseconds = get_u16(bytes, offset + 14);
    return date;
}

}  // namespace pw
