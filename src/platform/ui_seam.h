#pragma once

#include <QPoint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/user_message.h"
#include "platform/menu_template.h"
#include "platform/message_answer.h"

class QWidget;

namespace pw {

class DeviceDialog;
class DeviceMessageBox;

struct ShownMessage {
    UserMessage message;
    MessageButtons buttons = MessageButtons::ok;
};

// Every message box, every modal dialog and every other wait for the user goes through here, so
// that tests can play the user: a scripted dialog is handed to the next script instead of waiting
// for a person, and a message box takes the next scripted answer (OK when none is left). What was
// shown is recorded.
namespace ui_seam {

// Waits `milliseconds` with the events flowing, unless the waits are ended first.
void pause(int milliseconds);

// Ends every wait that is running now, innermost first, as if each were dismissed: the dialogs
// return 0, message boxes "cancel", popups and file choices nothing. For a close before the
// program has started, which must leave at once from wherever it waits.
void end_every_wait();

MessageAnswer show_message(QWidget* owner, const UserMessage& message,
                           MessageButtons buttons = MessageButtons::ok);

// Runs the dialog modally and returns the id that ended it.
int run_dialog(DeviceDialog& dialog);

// A popup menu at a point of the owner: the command chosen, or 0 when it was dismissed.
int show_popup(QWidget* owner, const PopupTemplate& popup, QPoint where);

// The open-file choice, inside the device screen (`FileChooser`): the file chosen, or none.
std::optional<std::filesystem::path> choose_file_to_open(QWidget* owner, const QString& caption,
                                                         const QString& filter);

// Scripts, for tests: each names what it answers and is used once, in the order given. A dialog,
// message box, popup or file choice that comes when the next script names something else (or
// when none is left) is a failure, and so is a script left unused when scripting stops.
using DialogScript = std::function<void(DeviceDialog&)>;
// Plays the user in the dialog built from template `number`; a script that leaves the dialog
// open cancels it.
void script_dialog(int number, DialogScript script);
// Answers the message box whose text is `text`, or begins with it and a line break (a detail), by
// tapping the answer's button; `look` first sees the box as the user would.
using MessageLook = std::function<void(DeviceMessageBox&)>;
void script_message(std::u16string text, MessageAnswer answer = MessageAnswer::ok,
                    MessageLook look = {});
// Chooses `command` in popup `number` (0: dismisses it).
void script_popup_choice(int number, int command);
void script_file_choice(std::optional<std::filesystem::path> file);

// Turns scripting on and forgets scripts and records.
void start_scripting();
// Turns it off; scripts never used are failures.
void stop_scripting();
bool scripting();

// Where failures of scripts and misuse of the dialogs go (tests: a test failure). Without a
// handler they are warnings.
void set_failure_handler(std::function<void(const std::string&)> handler);
void report_failure(const std::string& what);

// What ran while scripting, in order.
const std::vector<ShownMessage>& shown_messages();
const std::vector<int>& shown_dialogs();          // their template numbers
const std::vector<int>& shown_popups();           // their resource numbers
const std::vector<QPoint>& shown_popup_places();  // where they opened, in screen coordinates
void clear_shown_messages();

}  // namespace ui_seam
}  // namespace pw
