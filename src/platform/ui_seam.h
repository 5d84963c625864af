#pragma once

#include <functional>
#include <vector>

#include "common/user_message.h"

class QWidget;

namespace pw {

class DeviceDialog;

enum class MessageButtons { ok, ok_cancel };
enum class MessageAnswer { ok, cancel };

struct ShownMessage {
    UserMessage message;
    MessageButtons buttons = MessageButtons::ok;
};

// Every message box and every modal dialog goes through here, so that tests can play the user:
// a scripted dialog is handed to the next script instead of waiting for a person, and a message
// box takes the next scripted answer (OK when none is left). What was shown is recorded.
namespace ui_seam {

MessageAnswer show_message(QWidget* owner, const UserMessage& message,
                           MessageButtons buttons = MessageButtons::ok);

// Runs the dialog modally and returns the id that ended it.
int run_dialog(DeviceDialog& dialog);

using DialogScript = std::function<void(DeviceDialog&)>;
void script_dialog(DialogScript script);
void script_answer(MessageAnswer answer);
// Turns scripting on (tests) and forgets scripts and records.
void start_scripting();
void stop_scripting();
bool scripting();
const std::vector<ShownMessage>& shown_messages();
void clear_shown_messages();

}  // namespace ui_seam
}  // namespace pw
