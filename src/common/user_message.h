#pragma once

#include <string>

namespace pw {

enum class MessageIcon { information, warning, error };

// A message for the user, produced by the core and shown by whoever owns a window.
struct UserMessage {
    std::u16string text;
    std::u16string caption;
    MessageIcon icon = MessageIcon::information;

    friend bool operator==(const UserMessage&, const UserMessage&) = default;
};

}  // namespace pw
