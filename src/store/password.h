#pragma once

#include <string>
#include <string_view>

#include "common/refusal.h"
#include "store/data_file.h"
#include "store/store.h"

namespace pw {

// The start-up password is kept as a verifier: 18 bytes written as 24 base64 characters, a format
// byte, a random 6-byte salt and the first 11 bytes of an Argon2id hash. A shorter stored text is
// a password in plain text from an old file (at most 8 characters).
std::u16string make_password_verifier(std::u16string_view password);
bool is_password_verifier(std::u16string_view stored);

bool has_password(const Store& store);
// True when the typed text matches the held verifier (or the old plain password).
bool verify_password(const Store& store, std::u16string_view typed);
// The new password when it was typed the same both times; else the refusal, on its first field.
enum class NewPasswordField { password };
CheckResult<std::u16string, NewPasswordField> check_new_password(std::u16string typed,
                                                                 std::u16string_view repeated);
// Holds the verifier of a non-empty password, or no password for an empty one.
void set_password(Store& store, std::u16string_view password);
// Replaces an old plain-text password by its verifier; done before every save.
void upgrade_plain_password(Store& store);

}  // namespace pw
