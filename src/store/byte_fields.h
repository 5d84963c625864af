#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "common/date.h"

namespace pw {

// Little-endian fields at fixed offsets inside a record buffer. The caller has checked that the
// field lies inside the buffer.

void put_u16(std::span<uint8_t> bytes, size_t offset, uint16_t value);
void put_u32(std::span<uint8_t> bytes, size_t offset, uint32_t value);
void put_f64(std::span<uint8_t> bytes, size_t offset, double value);
// At most units − 1 units of the text, then zeros to the end of the field.
void put_text(std::span<uint8_t> bytes, size_t offset, size_t units, std::u16string_view text);
// Units of UTF-16 without terminator.
void put_units(std::span<uint8_t> bytes, size_t offset, std::u16string_view text);
void put_date(std::span<uint8_t> bytes, size_t offset, const Date& date);

uint16_t get_u16(std::span<const uint8_t> bytes, size_t offset);
uint32_t get_u32(std::span<const uint8_t> bytes, size_t offset);
double get_f64(std::span<const uint8_t> bytes, size_t offset);
// The units up to the first NUL; a field without one gives its first units − 1 units.
std::u16string get_text(std::span<const uint8_t> bytes, size_t offset, size_t units);
std::u16string get_units(std::span<const uint8_t> bytes, size_t offset, size_t units);
Date get_date(std::span<const uint8_t> bytes, size_t offset);

}  // namespace pw
