/*
 * Turns the start-up password into a salted Argon2id verifier and checks typed text against what
 * Store::password_check holds. Making and checking both go through password_hash, so a change to
 * its salt layout, limits or hash length makes verifiers already stored stop matching. The length
 * of the held text picks the path: empty means no password, 24 units are taken as a verifier, and
 * any other length is compared as plain text.
 */
#include "store/password.h"

#include <sodium.h>

#include <array>
#include <cstring>
#include <stdexcept>

#include "common/text_encoding.h"

namespace pw {
namespace {

constexpr uint8_t kFormatArgon2id = 1;
constexpr size_t kSaltSize = 6;
constexpr size_t kHashSize = 11;
constexpr size_t kBlobSize = 1 + kSaltSize + kHashSize;  // 18 bytes, 24 base64 characters
constexpr size_t kVerifierLength = 24;
// Argon2id wants a 16-byte salt: the random part followed by a fixed tag of this program.
constexpr std::array<uint8_t, 10> kSaltTag = {'P', 'u', 'r', 's', 'e', 'w', 'e', 'l', 'l', '1'};

using Blob = std::array<uint8_t, kBlobSize>;

void ensure_sodium() {
    // sodium_init returns 1 when the library is already initialised, so repeated calls pass and
    // only a negative result is an error.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
}

std::array<uint8_t, kHashSize> password_hash(std::u16string_view password, const uint8_t* salt) {
    std::array<uint8_t, crypto_pwhash_SALTBYTES> full_salt{};
    static_assert(kSaltSize + kSaltTag.size() == crypto_pwhash_SALTBYTES);
    std::memcpy(full_salt.data(), salt, kSaltSize);
    std::memcpy(full_salt.data() + kSaltSize, kSaltTag.data(), kSaltTag.size());
    const std::string utf8 = to_utf8(password);
    // libsodium computes no hash shorter than 16 bytes here, so 16 are made and the first 11 kept.
    std::array<uint8_t, crypto_pwhash_BYTES_MIN> output{};
    if (crypto_pwhash(output.data(), output.size(), utf8.data(), utf8.size(), full_salt.data(),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("out of memory while hashing the password");
    }
    std::array<uint8_t, kHashSize> hash{};
    std::memcpy(hash.data(), output.data(), kHashSize);
    sodium_memzero(output.data(), output.size());
    return hash;
}

// Accepts only 24 units of base64 that decode to exactly 18 bytes with the known format byte in
// front. The blob may already be overwritten when the result is false.
bool decode_blob(std::u16string_view stored, Blob& blob) {
    if (stored.size() != kVerifierLength) return false;
    const std::string base64(stored.begin(), stored.end());
    size_t length = 0;
    return sodium_base642bin(blob.data(), blob.size(), base64.data(), base64.size(), nullptr,
                             &length, nullptr, sodium_base64_VARIANT_ORIGINAL) == 0 &&
           length == kBlobSize && blob[0] == kFormatArgon2id;
}

bool same_units(std::u16string_view a, std::u16string_view b) {
    // Sizes come first because sodium_memcmp reads the same number of bytes from both sides.
    return a.size() == b.size() &&
           sodium_memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

}  // namespace

std::u16string make_password_verifier(std::u16string_view password) {
    ensure_sodium();
    Blob blob{};
    blob[0] = kFormatArgon2id;
    randombytes_buf(blob.data() + 1, kSaltSize);
    const auto hash = password_hash(password, blob.data() + 1);
    std::memcpy(blob.data() + 1 + kSaltSize, hash.data(), kHashSize);
    char base64[sodium_base64_ENCODED_LEN(kBlobSize, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(base64, sizeof base64, blob.data(), blob.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    // 18 bytes are six groups of three, so 6 x 4 = 24 characters without padding. The buffer's
    // 25th character is the terminating zero, left out here.
    return {base64, base64 + kVerifierLength};
}

bool is_password_verifier(std::u16string_view stored) {
    return stored.size() == kVerifierLength;
}

bool has_password(const Store& store) {
    return !store.password_check.empty();
}

bool verify_password(const Store& store, std::u16string_view typed) {
    const std::u16string_view stored = store.password_check;
    if (!is_password_verifier(stored)) return same_units(stored, typed);
    ensure_sodium();
    Blob blob{};
    // A 24-unit text that does not decode is refused; it never falls back to the plain comparison.
    if (!decode_blob(stored, blob)) return false;
    const auto hash = password_hash(typed, blob.data() + 1);
    return sodium_memcmp(hash.data(), blob.data() + 1 + kSaltSize, kHashSize) == 0;
}

CheckResult<std::u16string, NewPasswordField> check_new_password(std::u16string typed,
                                                                 std::u16string_view repeated) {
    if (typed != repeated) {
        return Refusal<NewPasswordField>{{u"确认密码和密码不匹配!", u"错误", MessageIcon::error},
                                         NewPasswordField::password};
    }
    // Two empty texts pass too; set_password then clears the password.
    return typed;
}

void set_password(Store& store, std::u16string_view password) {
    store.password_check = password.empty() ? std::u16string() : make_password_verifier(password);
}

void upgrade_plain_password(Store& store) {
    if (has_password(store) && !is_password_verifier(store.password_check)) {
        // The argument views the field itself, which is assigned only once the new verifier is
        // complete. A second call finds 24 units and changes nothing.
        store.password_check = make_password_verifier(store.password_check);
    }
}

}  // namespace pw
