#pragma once

#include <string>

namespace pw {

// `none`: a box with its text alone, as the handheld showed some reminders.
enum class MessageIcon { information, warning, error, none };

// A message for the user, produced by the core and shown by whoever owns a window.
struct UserMessage {
    std::u16string text;
    std::u16string caption;
    MessageIcon icon = MessageIcon::information;

    friend bool operator==(const UserMessage&, const UserMessage&) = default;
};

}  // namespace pw
