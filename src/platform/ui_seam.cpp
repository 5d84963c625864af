#include "platform/ui_seam.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <deque>

#include "platform/device_dialog.h"
#include "platform/qt_text.h"

namespace pw::ui_seam {
namespace {

struct Scripts {
    bool active = false;
    std::deque<DialogScript> dialogs;
    std::deque<MessageAnswer> answers;
    std::deque<int> popup_choices;
    std::deque<std::optional<std::filesystem::path>> file_choices;
    std::vector<ShownMessage> shown;
    std::vector<int> popups;
};

Scripts& scripts() {
    static Scripts instance;
    return instance;
}

// How to end each wait that is running, innermost last.
std::vector<std::function<void()>>& running_waits() {
    static std::vector<std::function<void()>> waits;
    return waits;
}

class Waiting {
  public:
    explicit Waiting(std::function<void()> end) { running_waits().push_back(std::move(end)); }
    ~Waiting() { running_waits().pop_back(); }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

QMessageBox::Icon icon_of(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::warning:
            return QMessageBox::Warning;
        case MessageIcon::error:
            return QMessageBox::Critical;
        case MessageIcon::information:
            break;
    }
    return QMessageBox::Information;
}

}  // namespace

void pause(int milliseconds) {
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    const Waiting waiting([&wait] { wait.quit(); });
    wait.exec();
}

void end_every_wait() {
    const std::vector<std::function<void()>> waits = running_waits();
    for (auto end = waits.rbegin(); end != waits.rend(); ++end) (*end)();
}

MessageAnswer show_message(QWidget* owner, const UserMessage& message, MessageButtons buttons) {
    Scripts& s = scripts();
    if (s.active) {
        s.shown.push_back({message, buttons});
        if (s.answers.empty()) return MessageAnswer::ok;
        const MessageAnswer answer = s.answers.front();
        s.answers.pop_front();
        return answer;
    }
    QMessageBox box(
        icon_of(message.icon), to_qstring(message.caption), to_qstring(message.text),
        buttons == MessageButtons::ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel,
        owner);
    const Waiting waiting([&box] { box.done(QMessageBox::Cancel); });
    return box.exec() == QMessageBox::Ok ? MessageAnswer::ok : MessageAnswer::cancel;
}

int run_dialog(DeviceDialog& dialog) {
    dialog.show();
    dialog.raise();
    dialog.open_input_panel();
    Scripts& s = scripts();
    if (s.active) {
        if (!s.dialogs.empty()) {
            const DialogScript script = std::move(s.dialogs.front());
            s.dialogs.pop_front();
            script(dialog);
        }
        // A script that leaves the dialog open has not finished its part: cancel it.
        if (!dialog.ended()) dialog.end(0);
        return dialog.result();
    }
    QEventLoop loop;
    QObject::connect(&dialog, &DeviceDialog::finished, &loop, &QEventLoop::quit);
    const Waiting waiting([&dialog] { dialog.end(0); });
    if (!dialog.ended()) loop.exec();
    return dialog.result();
}

int show_popup(QWidget* owner, const PopupTemplate& popup, QPoint where) {
    Scripts& s = scripts();
    if (s.active) {
        s.popups.push_back(popup.number);
        if (s.popup_choices.empty()) return 0;
        const int command = s.popup_choices.front();
        s.popup_choices.pop_front();
        return command;
    }
    QMenu menu(owner);
    for (const MenuItemTemplate& item : popup.items) {
        menu.addAction(to_qstring(item.text))->setData(item.command);
    }
    const Waiting waiting([&menu] { menu.close(); });
    const QAction* chosen = menu.exec(owner->mapToGlobal(where));
    return chosen ? chosen->data().toInt() : 0;
}

std::optional<std::filesystem::path> choose_file_to_open(QWidget* owner, const QString& caption,
                                                         const QString& filter) {
    Scripts& s = scripts();
    if (s.active) {
        if (s.file_choices.empty()) return std::nullopt;
        auto file = s.file_choices.front();
        s.file_choices.pop_front();
        return file;
    }
    QFileDialog chooser(owner, caption, QString(), filter);
    chooser.setFileMode(QFileDialog::ExistingFile);
    const Waiting waiting([&chooser] { chooser.reject(); });
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(chooser.selectedFiles().front().toStdString());
}

void script_popup_choice(int command) {
    scripts().popup_choices.push_back(command);
}
void script_file_choice(std::optional<std::filesystem::path> file) {
    scripts().file_choices.push_back(std::move(file));
}
const std::vector<int>& shown_popups() {
    return scripts().popups;
}

void script_dialog(DialogScript script) {
    scripts().dialogs.push_back(std::move(script));
}
void script_answer(MessageAnswer answer) {
    scripts().answers.push_back(answer);
}

void start_scripting() {
    scripts() = Scripts{};
    scripts().active = true;
}

void stop_scripting() {
    scripts() = Scripts{};
}
bool scripting() {
    return scripts().active;
}
const std::vector<ShownMessage>& shown_messages() {
    return scripts().shown;
}
void clear_shown_messages() {
    scripts().shown.clear();
}

}  // namespace pw::ui_seam
