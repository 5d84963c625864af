#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw {

// Converts the handheld's ANSI code page (936, GBK) to UTF-16; a byte sequence that is not GBK
// becomes U+FFFD, as the handheld put its default character there.
class GbkDecoder {
  public:
    GbkDecoder();
    ~GbkDecoder();
    GbkDecoder(const GbkDecoder&) = delete;
    GbkDecoder& operator=(const GbkDecoder&) = delete;

    std::u16string decode(std::string_view bytes);

  private:
    void* descriptor_;
};

// UTF-16 (as stored) to UTF-8 (for terminals and export files); a lone surrogate becomes U+FFFD.
std::string to_utf8(std::u16string_view text);

// `to_utf8` over one converter kept open, for callers that convert many texts (an export).
class Utf8Encoder {
  public:
    Utf8Encoder();
    ~Utf8Encoder();
    Utf8Encoder(const Utf8Encoder&) = delete;
    Utf8Encoder& operator=(const Utf8Encoder&) = delete;

    std::string encode(std::u16string_view text);

  private:
    void* descriptor_;
};
// UTF-8 to UTF-16; invalid bytes become U+FFFD.
std::u16string from_utf8(std::string_view text);

// Decodes text in `charset` (an iconv name: "UTF-8", "GB18030") to UTF-16; none when the bytes
// are not that charset, for readers that must tell one encoding from another.
std::optional<std::u16string> decode_strictly(std::string_view bytes, const char* charset);

// Encodes UTF-16 as GBK; used to write price files in tests, fixtures and benchmarks.
std::string to_gbk(std::u16string_view text);

}  // namespace pw
