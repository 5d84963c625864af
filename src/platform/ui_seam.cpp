/*
 * Shows message boxes, dialogs, popup menus and the file chooser and waits for the user in nested
 * event loops, or answers them from a queue while scripting is active. The script_* functions fill
 * that queue between start_scripting() and stop_scripting(); next_script takes entries strictly in
 * order and reports whatever does not match. Each running wait also registers a way to end it,
 * which end_every_wait() uses to unwind them all. This state sits in unlocked function-local
 * statics, so calls belong on the GUI thread.
 */
#include "platform/ui_seam.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>

#include "common/text_encoding.h"
#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "platform/modal_guard.h"
#include "platform/qt_text.h"

namespace pw::ui_seam {
namespace {

// One type for all four kinds; which fields count depends on kind. A dialog uses number and play,
// a message text, answer and look, a popup number and command, a file choice only file.
struct Script {
    enum class Kind { dialog, message, popup, file_choice } kind;
    int number = 0;  // of the dialog or popup
    std::u16string text;
    DialogScript play;
    MessageAnswer answer = MessageAnswer::ok;
    MessageLook look;
    int command = 0;
    std::optional<std::filesystem::path> file;
};

std::string describe(const Script& script) {
    switch (script.kind) {
        case Script::Kind::dialog:
            return "dialog " + std::to_string(script.number);
        case Script::Kind::message:
            return "message box \"" + to_utf8(script.text) + "\"";
        case Script::Kind::popup:
            return "popup " + std::to_string(script.number);
        case Script::Kind::file_choice:
            break;
    }
    return "file choice";
}

// The lists record what came while scripting was active, including things no script answered.
struct Scripts {
    bool active = false;
    std::deque<Script> queue;
    std::vector<ShownMessage> messages;
    std::vector<int> dialogs;
    std::vector<int> popups;
    std::vector<QPoint> popup_places;
    std::function<void(const std::string&)> on_failure;
};

Scripts& scripts() {
    static Scripts instance;
    return instance;
}

// The next script when it answers what just came (`what` names it for the failure), else none.
std::optional<Script> next_script(const std::string& what,
                                  const std::function<bool(const Script&)>& answers) {
    std::deque<Script>& queue = scripts().queue;
    if (queue.empty()) {
        report_failure("an unscripted " + what + " came");
        return std::nullopt;
    }
    if (!answers(queue.front())) {
        // The script stays in the queue, so one unexpected box costs one failure and the later
        // scripts still meet what they were written for.
        report_failure("a " + what + " came where the next script answers the " +
                       describe(queue.front()));
        return std::nullopt;
    }
    // Taken out before it is played, because a dialog's script may open further dialogs or boxes
    // that need the next entry at the front.
    Script script = std::move(queue.front());
    queue.pop_front();
    return script;
}

bool answers_message(const Script& script, const UserMessage& message) {
    if (script.kind != Script::Kind::message) return false;
    const std::u16string_view text = message.text;
    // Matches the whole text or its first lines: "Saved" answers "Saved" and "Saved\nTo disk", but
    // not "Saved as".
    return text == script.text ||
           (text.starts_with(script.text) && text.substr(script.text.size()).starts_with(u"\n"));
}

// How to end each wait that is running, innermost last.
std::vector<std::function<void()>>& running_waits() {
    static std::vector<std::function<void()>> waits;
    return waits;
}

// Registers a wait for as long as the object lives. The destructor drops the last entry, not its
// own by identity, so these objects must be destroyed in reverse order of creation, as nested
// locals are. A copy would drop an entry twice. Declare it after whatever its callback refers to,
// so the entry goes first.
class Waiting {
  public:
    explicit Waiting(std::function<void()> end) { running_waits().push_back(std::move(end)); }
    ~Waiting() { running_waits().pop_back(); }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

// Message boxes stand inside the device screen of the window they belong to (the program's one
// window when they belong to none); without a device window, on their own.
QWidget* device_screen_for(QWidget* owner) {
    QWidget* window = owner ? owner->window() : nullptr;
    if (auto* device = qobject_cast<DeviceWindow*>(window)) return device->screen();
    if (window) return window;
    // Reached only without an owner; an owner in some other kind of window has already returned
    // that window.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* device = qobject_cast<DeviceWindow*>(top)) return device->screen();
    }
    return nullptr;
}

// Taps the scripted answer's button, as the user would.
void press_scripted_answer(DeviceMessageBox& box, MessageAnswer answer) {
    if (QPushButton* button = box.button(answer)) {
        button->click();
        return;
    }
    report_failure("the script answers \"取消\" to the message box \"" + box.text().toStdString() +
                   "\", which has no such button");
    // show_message reads the box's answer afterwards, so the box has to be given one even when the
    // script fails.
    box.press(MessageAnswer::ok);
}

}  // namespace

void pause(int milliseconds) {
    QEventLoop wait;
    // The loop is the timer's context, so if the pause is ended early the pending shot is dropped
    // along with it.
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    const Waiting waiting([&wait] { wait.quit(); });
    wait.exec();
}

void end_every_wait() {
    // Works on a copy, since the callbacks may change the list, and goes from the innermost wait
    // outwards, because an outer loop can return only after the inner ones.
    const std::vector<std::function<void()>> waits = running_waits();
    for (auto end = waits.rbegin(); end != waits.rend(); ++end) (*end)();
}

MessageAnswer show_message(QWidget* owner, const UserMessage& message, MessageButtons buttons) {
    // A QPointer turns null if the widget is destroyed while the box is up, and the focus is then
    // left alone.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    DeviceMessageBox box(device_screen_for(owner), message, buttons);
    box.show();
    box.raise();
    const ModalGuard guard(&box);
    Scripts& s = scripts();
    if (s.active) {
        s.messages.push_back({message, buttons});
        const auto script =
            next_script("message box \"" + to_utf8(message.text) + "\"",
                        [&](const Script& next) { return answers_message(next, message); });
        // Runs while the box is still shown and unanswered, so a test can inspect it.
        if (script && script->look) script->look(box);
        // Without a matching script the failure is already reported; ok is pressed so that the
        // caller can go on.
        press_scripted_answer(box, script ? script->answer : MessageAnswer::ok);
    } else {
        QEventLoop loop;
        QObject::connect(&box, &DeviceMessageBox::answered, &loop, &QEventLoop::quit);
        const Waiting waiting([&box] { box.press(MessageAnswer::cancel); });
        // Checked first because a box that is already answered would not signal again, and the
        // loop would never quit.
        if (!box.answer()) loop.exec();
    }
    box.hide();
    if (focused) focused->setFocus();
    return *box.answer();
}

int run_dialog(DeviceDialog& dialog) {
    dialog.show();
    dialog.raise();
    dialog.open_input_panel();
    const ModalGuard guard(&dialog);
    Scripts& s = scripts();
    // Registered before the scripted branch, so end_every_wait() also reaches a dialog whose
    // script is itself waiting, for example in pause().
    const Waiting waiting([&dialog] { dialog.end(0); });
    if (s.active) {
        s.dialogs.push_back(dialog.number());
        const auto script =
            next_script("dialog " + std::to_string(dialog.number()), [&](const Script& next) {
                return next.kind == Script::Kind::dialog && next.number == dialog.number();
            });
        if (script) script->play(dialog);
        // A script that leaves the dialog open has not finished its part: cancel it.
        if (!dialog.ended()) dialog.end(0);
        return dialog.result();
    }
    QEventLoop loop;
    QObject::connect(&dialog, &DeviceDialog::finished, &loop, &QEventLoop::quit);
    if (!dialog.ended()) loop.exec();
    return dialog.result();
}

int show_popup(QWidget* owner, const PopupTemplate& popup, QPoint where) {
    Scripts& s = scripts();
    if (s.active) {
        s.popups.push_back(popup.number);
        s.popup_places.push_back(owner->mapToGlobal(where));
        const auto script =
            next_script("popup " + std::to_string(popup.number), [&](const Script& next) {
                return next.kind == Script::Kind::popup && next.number == popup.number;
            });
        // 0 means that nothing was chosen, in both modes, so an item whose command is 0 cannot be
        // told apart from a dismissed menu.
        return script ? script->command : 0;
    }
    QMenu menu(owner);
    for (const MenuItemTemplate& item : popup.items) {
        menu.addAction(to_qstring(item.text))->setData(item.command);
    }
    // Closing the menu makes exec() return null, which becomes 0 below.
    const Waiting waiting([&menu] { menu.close(); });
    const QAction* chosen = menu.exec(owner->mapToGlobal(where));
    return chosen ? chosen->data().toInt() : 0;
}

std::optional<std::filesystem::path> choose_file_to_open(QWidget* owner, const QString& caption,
                                                         const QString& filter) {
    // No chooser is built here, and the caption and filter are not compared with the script. An
    // empty result means either a scripted cancel or a missing script.
    if (scripts().active) {
        const auto script = next_script("file choice", [](const Script& next) {
            return next.kind == Script::Kind::file_choice;
        });
        return script ? script->file : std::nullopt;
    }
    // The choice stands inside the device screen, like every dialog; the keys go back to where
    // they were when it ends.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    FileChooser chooser(device_screen_for(owner), caption, filter_patterns(filter),
                        QDir::homePath().toStdU16String());
    chooser.show();
    chooser.raise();
    const ModalGuard guard(&chooser);
    QEventLoop loop;
    QObject::connect(&chooser, &FileChooser::finished, &loop, &QEventLoop::quit);
    const Waiting waiting([&chooser] { chooser.cancel(); });
    if (!chooser.ended()) loop.exec();
    if (focused) focused->setFocus();
    return chooser.chosen();
}

void script_dialog(int number, DialogScript script) {
    // The script must be callable, since run_dialog invokes it without a check; an empty look for
    // a message is simply skipped.
    scripts().queue.push_back(
        {.kind = Script::Kind::dialog, .number = number, .play = std::move(script)});
}

void script_message(std::u16string text, MessageAnswer answer, MessageLook look) {
    scripts().queue.push_back({.kind = Script::Kind::message,
                               .text = std::move(text),
                               .answer = answer,
                               .look = std::move(look)});
}

void script_popup_choice(int number, int command) {
    scripts().queue.push_back({.kind = Script::Kind::popup, .number = number, .command = command});
}

void script_file_choice(std::optional<std::filesystem::path> file) {
    scripts().queue.push_back({.kind = Script::Kind::file_choice, .file = std::move(file)});
}

void start_scripting() {
    Scripts& s = scripts();
    // Everything but the failure handler starts afresh: scripts queued earlier are dropped without
    // a report, so queue them after this call.
    s = Scripts{.active = true, .on_failure = std::move(s.on_failure)};
}

void stop_scripting() {
    Scripts& s = scripts();
    // Reported before the reset below, which empties the queue.
    for (const Script& unused : s.queue)
        report_failure("the script for the " + describe(unused) + " was never used");
    s = Scripts{.on_failure = std::move(s.on_failure)};
}

bool scripting() {
    return scripts().active;
}

void set_failure_handler(std::function<void(const std::string&)> handler) {
    scripts().on_failure = std::move(handler);
}

void report_failure(const std::string& what) {
    if (scripts().on_failure) {
        scripts().on_failure(what);
    } else {
        // The text goes through "%s" so that a percent sign in it is not taken as a format.
        qWarning("%s", what.c_str());
    }
}

// Refers to the live record, which starting or stopping a scripting run empties; copy it to keep
// it longer.
const std::vector<ShownMessage>& shown_messages() {
    return scripts().messages;
}
const std::vector<int>& shown_dialogs() {
    return scripts().dialogs;
}
const std::vector<int>& shown_popups() {
    return scripts().popups;
}
const std::vector<QPoint>& shown_popup_places() {
    return scripts().popup_places;
}
// Clears only the messages; queued scripts and the records of dialogs and popups stay.
void clear_shown_messages() {
    scripts().messages.clear();
}

}  // namespace pw::ui_seam
