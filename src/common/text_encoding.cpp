/*
 * Converts between UTF-16 and byte encodings through iconv, with UTF-16LE bytes as the form iconv
 * sees on the UTF-16 side. The lenient functions share one loop that puts a replacement in place
 * of each bad unit and carries on, while the strict decoder gives up at the first error. The two
 * classes keep a descriptor open between calls and skip iconv for pure ASCII; the free functions
 * open and close one per call.
 */
#include "common/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace pw {
namespace {

// One set of parameters for the shared loop. The descriptor is only borrowed; whoever opened it
// closes it.
struct Conversion {
    iconv_t descriptor;
    size_t input_unit;             // bytes skipped over an invalid sequence
    std::string_view replacement;  // in the target encoding
};

iconv_t open_conversion(const char* to, const char* from) {
    const iconv_t descriptor = iconv_open(to, from);
    // iconv_open reports failure as -1 and not as null. Throwing here means that no caller goes on
    // with an invalid descriptor.
    if (descriptor == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    return descriptor;
}

// Runs iconv until the input is used up. Each stop leaves the pointers at the trouble spot, so the
// loop mends that and resumes: for "a\xFFb" read as UTF-8 it writes a, skips one byte, writes the
// replacement and goes on with b.
std::string convert(const Conversion& conversion, std::string_view input) {
    std::string output(input.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(input.data());
    size_t in_left = input.size();
    char* out = output.data();
    size_t out_left = output.size();
    // Puts the descriptor back in its initial state, as an earlier text may have been converted
    // with it.
    iconv(conversion.descriptor, nullptr, nullptr, nullptr, nullptr);
    while (in_left > 0) {
        if (iconv(conversion.descriptor, &in, &in_left, &out, &out_left) !=
            static_cast<size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            // Resizing can move the buffer, so the write position is saved as an offset and the
            // pointer rebuilt from it.
            const size_t used = output.size() - out_left;
            output.resize(output.size() * 2);
            out = output.data() + used;
            out_left = output.size() - used;
            continue;
        }
        // EILSEQ or EINVAL: an invalid or cut-off sequence.
        const size_t skip = in_left < conversion.input_unit ? in_left : conversion.input_unit;
        in += skip;
        in_left -= skip;
        // std::copy does not check for space, so room for the replacement is made beforehand.
        if (out_left < conversion.replacement.size()) {
            const size_t used = output.size() - out_left;
            output.resize(output.size() * 2 + conversion.replacement.size());
            out = output.data() + used;
            out_left = output.size() - used;
        }
        out = std::copy(conversion.replacement.begin(), conversion.replacement.end(), out);
        out_left -= conversion.replacement.size();
    }
    // Drops the unused tail of the buffer.
    output.resize(output.size() - out_left);
    return output;
}

// Joins byte pairs low byte first, whatever the byte order of the machine; an odd last byte is
// left out.
std::u16string utf16le_to_u16string(std::string_view bytes) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        // The casts to uint8_t matter where char is signed: a low byte of 0xFD would otherwise
        // extend its sign over the high byte.
        text[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                        static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    }
    return text;
}

std::string u16string_to_utf16le(std::u16string_view text) {
    std::string bytes(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return bytes;
}

// The replacement character U+FFFD, spelled in the bytes of each target encoding because the loop
// copies it straight into the output.
constexpr std::string_view kReplacementUtf16le("\xFD\xFF", 2);
constexpr std::string_view kReplacementUtf8("\xEF\xBF\xBD", 3);

std::string convert_once(const char* to, const char* from, size_t input_unit,
                         std::string_view replacement, std::string_view input) {
    const iconv_t descriptor = open_conversion(to, from);
    std::string output = convert({descriptor, input_unit, replacement}, input);
    iconv_close(descriptor);
    return output;
}

bool is_ascii(std::string_view bytes) {
    for (const char c : bytes) {
        if (static_cast<uint8_t>(c) >= 0x80) return false;
    }
    return true;
}

}  // namespace

// If opening throws, the object never exists and the destructor does not run, so the destructor
// can close without a check.
GbkDecoder::GbkDecoder() : descriptor_(open_conversion("UTF-16LE", "CP936")) {}

GbkDecoder::~GbkDecoder() {
    iconv_close(static_cast<iconv_t>(descriptor_));
}

std::u16string GbkDecoder::decode(std::string_view bytes) {
    // Codes and prices are plain ASCII; they need no trip through iconv.
    if (is_ascii(bytes)) return {bytes.begin(), bytes.end()};
    // The skip is one byte, so decoding resumes at the byte right after a bad one.
    return utf16le_to_u16string(
        convert({static_cast<iconv_t>(descriptor_), 1, kReplacementUtf16le}, bytes));
}

Utf8Encoder::Utf8Encoder() : descriptor_(open_conversion("UTF-8", "UTF-16LE")) {}

Utf8Encoder::~Utf8Encoder() {
    iconv_close(static_cast<iconv_t>(descriptor_));
}

std::string Utf8Encoder::encode(std::u16string_view text) {
    // Codes, numbers and most notes' punctuation are ASCII: their units are their bytes.
    if (std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; }))
        return {text.begin(), text.end()};
    // Input units are two bytes here: skipping a single byte after a lone surrogate would misalign
    // all the text that follows.
    return convert({static_cast<iconv_t>(descriptor_), 2, kReplacementUtf8},
                   u16string_to_utf16le(text));
}

std::string to_utf8(std::u16string_view text) {
    return convert_once("UTF-8", "UTF-16LE", 2, kReplacementUtf8, u16string_to_utf16le(text));
}

std::u16string from_utf8(std::string_view text) {
    return utf16le_to_u16string(convert_once("UTF-16LE", "UTF-8", 1, kReplacementUtf16le, text));
}

std::optional<std::u16string> decode_strictly(std::string_view bytes, const char* charset) {
    const iconv_t descriptor = open_conversion("UTF-16LE", charset);
    std::string output(bytes.size() * 2 + 8, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t in_left = bytes.size();
    char* out = output.data();
    size_t out_left = output.size();
    // Every unit of the input gives at most two UTF-16 units: the output never runs short.
    const bool whole = iconv(descriptor, &in, &in_left, &out, &out_left) != static_cast<size_t>(-1);
    iconv_close(descriptor);
    if (!whole) return std::nullopt;
    output.resize(output.size() - out_left);
    return utf16le_to_u16string(output);
}

// What GBK cannot express becomes a question mark, as the code page has no U+FFFD to put there.
std::string to_gbk(std::u16string_view text) {
    return convert_once("CP936", "UTF-16LE", 2, "?", u16string_to_utf16le(text));
}

}  // namespace pw
